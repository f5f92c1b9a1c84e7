// SPDX-License-Identifier: GPL-3.0-or-later
// The table of places as a read-only block of the program (the assembler's .incbin of the file named by
// NOCTARION_PLACES_FILE): nothing is read from disk, and its pages are loaded only when first used.
#include "places/PlaceData.h"

asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".globl noctarion_place_text\n"
    ".hidden noctarion_place_text\n"
    "noctarion_place_text:\n"
    ".incbin \"" NOCTARION_PLACES_FILE "\"\n"
    ".globl noctarion_place_text_end\n"
    ".hidden noctarion_place_text_end\n"
    "noctarion_place_text_end:\n"
    ".popsection\n");

extern "C" const char noctarion_place_text[];
extern "C" const char noctarion_place_text_end[];

namespace noctarion::places {

std::string_view BuiltInPlaceText() {
    return {noctarion_place_text, static_cast<std::size_t>(noctarion_place_text_end - noctarion_place_text)};
}

} // namespace noctarion::places
