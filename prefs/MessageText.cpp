// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/MessageText.h"

namespace noctarion::prefs {

namespace {

// The length of the well-formed UTF-8 sequence at the start of the text; 0 where a byte starts none.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    for (std::size_t k = 1; k < length; ++k)
        if (k >= text.size() || (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Appends the text escaped, up to `longest` bytes of it and then "...". In quotes, the quote is escaped too.
void AppendEscaped(std::string &out, std::string_view text, bool inQuotes, std::size_t longest) {
    const auto hex = [&out](unsigned char byte) {
        constexpr char digits[] = "0123456789abcdef";
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (i >= longest) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        // C1 control characters (U+0080..U+009F) steer terminals as the C0 ones do.
        const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if ((byte == '"' && inQuotes) || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F || length == 0 || c1) {
            hex(byte);
            if (c1) {
                hex(static_cast<unsigned char>(text[i + 1]));
                ++i;
            }
        } else {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
    }
}

} // namespace

std::string EscapedText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscaped(escaped, text, false, std::string_view::npos);
    return escaped;
}

std::string QuotedText(std::string_view text, std::size_t longest) {
    std::string quoted = "\"";
    AppendEscaped(quoted, text, true, longest);
    return quoted + "\"";
}

} // namespace noctarion::prefs
