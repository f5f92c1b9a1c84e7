// SPDX-License-Identifier: GPL-3.0-or-later
// sRGB <-> linear light, for shading and filtering in linear intensities.
#pragma once

#include <cstdint>

namespace noctarion {
namespace pictures {

// An 8-bit sRGB channel value as linear intensity in [0, 1].
float linearFromSrgb8(std::uint8_t value);

// Linear intensity (clamped to [0, 1]) as an 8-bit sRGB channel value, rounded.
std::uint8_t srgb8FromLinear(float linear);

struct LinearColour {
    float r = 0, g = 0, b = 0;
};

} // namespace pictures

} // namespace noctarion
