// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/ColourSpace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace noctarion {
namespace pictures {

namespace {

// Decodes each sRGB byte by the standard's two-part curve. Byte 10 (0.0392) still falls on the
// straight part, byte 11 (0.0431) on the power part.
std::array<float, 256> makeDecodeTable() {
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const double c = i / 255.0;
        table[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return table;
}

} // namespace

float linearFromSrgb8(std::uint8_t value) {
    // Built once, at the first call; a byte cannot index past its 256 entries.
    static const std::array<float, 256> table = makeDecodeTable();
    return table[value];
}

std::uint8_t srgb8FromLinear(float linear) {
    // Clamping keeps the rounded result within 0 to 255. A linear 0.5 encodes to about 0.7354,
    // which gives 188.
    const double c = std::clamp(static_cast<double>(linear), 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(encoded * 255.0));
}

} // namespace pictures

} // namespace noctarion
