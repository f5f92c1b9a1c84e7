// SPDX-License-Identifier: GPL-3.0-or-later
// The zone list's texts in the window's language: the hour rows' regions ("+1  CET, Western Europe, …")
// and whose the named first row's zone is ("the system's zone").
#pragma once

#include <QString>

#include <string>

namespace noctarion {

// The text of an hour row (0..24, UTC+0 in row 12), translated; English exactly as the location library
// has it.
QString ZoneRowCaption(int hourRow);

// The marks of whose the named row's zone is.
std::string SystemZoneMark();
std::string SavedZoneMark();

} // namespace noctarion
