// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text (an argument, a file's line, a path, an environment variable) as a message on a terminal
// shows it: control characters, bytes that are no UTF-8 and the backslash escaped (\n, \t, \\, \xHH), so
// that a message stays one line and cannot steer the terminal. Pure C++.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace noctarion::prefs {

// The text escaped, in full, without quotes ("/tmp/\x1b[31mred").
std::string EscapedText(std::string_view text);

// The text in double quotes, escaped as above and the quote too, cut after `longest` bytes with "...".
std::string QuotedText(std::string_view text, std::size_t longest = 40);

} // namespace noctarion::prefs
