# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of `make package` (cpack -G DEB): name, the project's version with the package's
# release, the section, the description, the shared-library dependencies that dpkg-shlibdeps finds,
# stripped binaries under /usr. The copyright, the changelog and the manual pages are installed by the
# folders that make them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME noctarion)
set(CPACK_PACKAGE_VENDOR "The Noctarion developers")
set(CPACK_PACKAGE_CONTACT "The Noctarion developers <noctarion@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Moon phase, distance and rise and set times for any day")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${NOCTARION_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org)
# The dependencies come from dpkg-shlibdeps, run by PackageDependencies.cmake on the built programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# Qt's own translations of its dialogs, loaded beside the program's where the desktop's language has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_NOCTARION_BINARY_LIST ${PROJECT_BINARY_DIR}/packaging/binaries.txt)
file(GENERATE OUTPUT ${CPACK_NOCTARION_BINARY_LIST} CONTENT
    "$<TARGET_FILE:noctarion>\n$<TARGET_FILE:noctarion-almanac>\n$<TARGET_FILE:noctarion-almanac-pdf>\n")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageDependencies.cmake)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The extended description; the synopsis is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Noctarion shows the Moon for a day picked in its calendar, from 1700 to
2500: a picture of its phase, the month's new moon, quarters and full moon,
the lit share of the disc and its distance, and the times of moonrise,
moonset, moon transit, sunrise, sunset and sun transit for the chosen place
and time zone, with the month's good fish days and an icon with today's
phase in the notification area.
.
The command-line almanac noctarion-almanac prints the same figures for a
day, a month or a range of days as text, CSV, JSON, iCalendar or PDF.")
# cpack packs what was built (`make package` builds first): it does not build every target again, tests
# included, on its own.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
