// SPDX-License-Identifier: GPL-3.0-or-later
#include "month/AlmanacIcs.h"

#include <gtest/gtest.h>

#include <string>

using namespace noctarion;

namespace {

using noctarion::almanac::AppendIcsLine;

// Content lines: TEXT values escaped, lines folded at 75 octets without splitting a UTF-8 character.
TEST(AlmanacIcs, ContentLinesAreEscapedAndFolded) {
    const std::string seventy(70, 'x');
    const std::string degree = "\u00B0"; // two octets
    const struct {
        const char *name;
        std::string value;
        bool text;
        std::string line;
    } cases[] = {
        {"SUMMARY", "Full moon", true, "SUMMARY:Full moon\r\n"},
        {"DESCRIPTION", "a, b; c\\d\nnext", true, "DESCRIPTION:a\\, b\\; c\\\\d\\nnext\r\n"},
        {"GEO", "51.5;-0.1", false, "GEO:51.5;-0.1\r\n"},
        // 75 octets stay one line; 76 fold after the 75th, the rest after a blank.
        {"ABCD", seventy, false, "ABCD:" + seventy + "\r\n"},
        {"ABCD", seventy + "y", false, "ABCD:" + seventy + "\r\n y\r\n"},
        // A two-octet character ending at octet 75 stays; one that would straddle it moves to the next line.
        {"ABCD", std::string(68, 'x') + degree, false, "ABCD:" + std::string(68, 'x') + degree + "\r\n"},
        {"ABCD", std::string(69, 'x') + degree, false,
         "ABCD:" + std::string(69, 'x') + "\r\n " + degree + "\r\n"},
        {"ABCD", seventy + degree, false, "ABCD:" + seventy + "\r\n " + degree + "\r\n"},
        {"ABCD", std::string(69, 'x') + "y" + degree, false,
         "ABCD:" + std::string(69, 'x') + "y" + "\r\n " + degree + "\r\n"},
        // Continuation lines hold 74 octets after their blank.
        {"ABCD", seventy + std::string(75, 'z'), false,
         "ABCD:" + seventy + "\r\n " + std::string(74, 'z') + "\r\n z\r\n"},
    };
    for (const auto &c : cases) {
        std::string out;
        AppendIcsLine(out, c.name, c.value, c.text);
        EXPECT_EQ(out, c.line) << c.value;
    }
}

} // namespace
