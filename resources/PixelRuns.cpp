// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/PixelRuns.h"

#include <algorithm>
#include <cstring>

namespace noctarion {
namespace {

// Packs pixels into counted blocks and unpacks them again. The encoder scans for runs of equal
// pixels and holds back the rest until a repeat or the end writes them out; the decoder checks
// each block against the bytes and pixels left before it writes. Both tell the two kinds of block
// apart by the count's top bit.
constexpr std::uint32_t RepeatFlag = 0x80000000u;
constexpr std::size_t LongestBlock = RepeatFlag - 1;
// A repeat block takes 8 bytes, as much as two pixels inside a literal block, so a pair gains
// nothing.
constexpr std::size_t ShortestRepeat = 3;

void appendWord(std::string &out, std::uint32_t word) {
    const char bytes[4] = {static_cast<char>(word & 0xff), static_cast<char>((word >> 8) & 0xff),
                           static_cast<char>((word >> 16) & 0xff), static_cast<char>(word >> 24)};
    out.append(bytes, 4);
}

std::uint32_t readWord(const unsigned char *data) {
    return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
           static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

void appendLiterals(std::string &out, const std::uint32_t *pixels, std::size_t count) {
    while (count > 0) {
        const std::size_t block = std::min(count, LongestBlock);
        appendWord(out, static_cast<std::uint32_t>(block));
        out.append(reinterpret_cast<const char *>(pixels), block * 4);
        pixels += block;
        count -= block;
    }
}

} // namespace

std::string EncodePixelRuns(const std::uint32_t *pixels, std::size_t count) {
    std::string out;
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < count) {
        std::size_t end = i + 1;
        while (end < count && pixels[end] == pixels[i] && end - i < LongestBlock)
            ++end;
        if (end - i < ShortestRepeat) {
            // literalStart stays behind, so short runs gather: A A B B B becomes a literal block
            // of 2, then a repeat of 3.
            i = end;
            continue;
        }
        appendLiterals(out, pixels + literalStart, i - literalStart);
        appendWord(out, RepeatFlag | static_cast<std::uint32_t>(end - i));
        out.append(reinterpret_cast<const char *>(pixels + i), 4);
        i = literalStart = end;
    }
    appendLiterals(out, pixels + literalStart, count - literalStart);
    return out;
}

bool DecodePixelRuns(const unsigned char *data, std::size_t size, std::uint32_t *pixels, std::size_t count) {
    std::size_t written = 0;
    while (size >= 4) {
        const std::uint32_t word = readWord(data);
        const std::size_t n = word & ~RepeatFlag;
        data += 4;
        size -= 4;
        // written never exceeds count, so the subtraction cannot wrap.
        if (n == 0 || n > count - written || size < 4)
            return false;
        if (word & RepeatFlag) {
            std::uint32_t pixel;
            std::memcpy(&pixel, data, 4);
            std::fill_n(pixels + written, n, pixel);
            data += 4;
            size -= 4;
        } else {
            // Dividing size avoids an overflow that n * 4 could have where size_t has 32 bits.
            if (size / 4 < n)
                return false;
            std::memcpy(pixels + written, data, n * 4);
            data += n * 4;
            size -= n * 4;
        }
        written += n;
    }
    // One to three stray bytes end the loop and fail here.
    return size == 0 && written == count;
}

} // namespace noctarion
