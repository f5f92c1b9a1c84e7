// SPDX-License-Identifier: GPL-3.0-or-later
// A place as the preference lines hold it: the rows of its four coordinate lists, each as its line's text.
#pragma once

#include "prefs/PreferencesStore.h"

#include <array>
#include <string>
#include <utility>

namespace noctarion::test_support {

struct PlaceRows {
    std::string latitudeRow, latitudeHundredths, longitudeRow, longitudeHundredths;
};

// The four lines of a place and their texts, in the order the location step writes them.
inline std::array<std::pair<prefs::PreferenceLine, std::string>, 4> placeLines(const PlaceRows &place) {
    return {{{prefs::LatitudeRowLine, place.latitudeRow},
             {prefs::LongitudeRowLine, place.longitudeRow},
             {prefs::LatitudeHundredthsLine, place.latitudeHundredths},
             {prefs::LongitudeHundredthsLine, place.longitudeHundredths}}};
}

} // namespace noctarion::test_support
