# SPDX-License-Identifier: GPL-3.0-or-later
# Fails the build when a compiled catalogue is missing or holds no translation: lrelease of a .ts without
# finished translations writes a file of a few bytes only.
foreach(catalogue IN LISTS CATALOGUES)
    if(NOT EXISTS "${catalogue}")
        message(FATAL_ERROR "The catalogue ${catalogue} was not written")
    endif()
    file(SIZE "${catalogue}" size)
    if(size LESS 1024)
        message(FATAL_ERROR "The catalogue ${catalogue} holds ${size} bytes: its translations are missing")
    endif()
endforeach()
