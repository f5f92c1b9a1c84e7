// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's 32-bit pixels as runs, the coding of the pictures' raw forms (resources/PictureNames.h): a
// sequence of blocks, each a 32-bit little-endian count word and pixels of four bytes as they lie in
// memory. A count n below 2^31 is followed by n pixels taken as they are; a count 2^31 + n by one pixel
// that is repeated n times. Every block holds at least one pixel. Flat areas (the background, the dark sky
// around the Moon) shrink to a few blocks a row, and reading them back is a fill or a copy a block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace noctarion {

// The runs of `count` pixels: repeats of three or more equal pixels as one block, the rest as they are.
std::string EncodePixelRuns(const std::uint32_t *pixels, std::size_t count);

// Writes exactly `count` pixels from the runs of `size` bytes at `data`; false where the runs are damaged
// (cut short, a block of no pixel, more or fewer pixels than `count`, bytes left after the last block),
// and then the pixels are partly written.
bool DecodePixelRuns(const unsigned char *data, std::size_t size, std::uint32_t *pixels, std::size_t count);

} // namespace noctarion
