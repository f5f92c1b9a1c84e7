# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack as it packs (CPACK_PROJECT_CONFIG_FILE): the package's Depends, found by dpkg-shlibdeps
# from the shared libraries that the built programs and the PDF writer module load.
#
# CPack's own dpkg-shlibdeps step is off: with it CPack also adds postinst and postrm scripts that run
# ldconfig for any shared object under /usr/lib, here the private module, which needs no ldconfig; a
# postrm keeps the removed package in dpkg's list ("rc") until it is purged.
file(STRINGS "${CPACK_NOCTARION_BINARY_LIST}" binaries)
set(work "${CPACK_PACKAGE_DIRECTORY}/_shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O ${binaries}
    WORKING_DIRECTORY "${work}"
    RESULT_VARIABLE status OUTPUT_VARIABLE found ERROR_VARIABLE problems)
file(REMOVE_RECURSE "${work}")
if(NOT status EQUAL 0 OR NOT found MATCHES "shlibs:Depends=([^\n]*)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies (${status}): ${problems}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
