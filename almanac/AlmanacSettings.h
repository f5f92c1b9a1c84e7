// SPDX-License-Identifier: GPL-3.0-or-later
// Where and on which clock the almanac's rows are: the options, and for what they leave out the settings
// the window saved, read with its rules and fallbacks; --place through the table of places.
#pragma once

#include "almanac/AlmanacArguments.h"
#include "month/AlmanacRows.h"

#include <filesystem>
#include <ostream>

namespace noctarion::almanac {

// --place: the place's latitude, longitude and zone for those the options do not give. Several places of
// the name: the most populous, told on err with how many others there are. None: false, with the close
// names on err; false too, with its reason, where the table of places cannot be read.
bool ResolvePlace(AlmanacOptions &options, std::ostream &err);

// The observer for the options: each of latitude, longitude and zone not given comes from the preferences
// file (read with the window's rules and fallbacks), or from the defaults when there is none. Notes about
// a file that cannot be read or holds invalid lines go to err.
Observer ResolveObserver(const AlmanacOptions &options, const std::filesystem::path &preferencesFile,
                         std::ostream &err);

// The observer and the saved start of the week (read from the file also when place and zone are all given,
// if needsWeekStart; else the default, Sunday).
struct SavedSettings {
    Observer observer;
    bool weekStartsMonday = false;
};
SavedSettings ResolveSettings(const AlmanacOptions &options, const std::filesystem::path &preferencesFile,
                              std::ostream &err, bool needsWeekStart);

} // namespace noctarion::almanac
