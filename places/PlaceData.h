// SPDX-License-Identifier: GPL-3.0-or-later
// The text of places/data/places.tsv, built into the program.
#pragma once

#include <string_view>

namespace noctarion::places {

std::string_view BuiltInPlaceText();

} // namespace noctarion::places
