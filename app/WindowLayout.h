// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of the window that more than one of its parts uses.
#pragma once

namespace noctarion {

// The row height of the window's lists, pixels.
inline constexpr int ListItemHeight = 13;

} // namespace noctarion
