# SPDX-License-Identifier: GPL-3.0-or-later
# add_command_line_help(TARGET <target> PROGRAM <name> TEXT <help text> NAMESPACE <namespace>)
#
# Turns the help text into the header the target (alone) includes as "<folder>/CommandLineHelp.h", where
# <folder> is the text's folder (CommandLineHelp and CommandLineVersion, for --help and --version), and into
# the manual page <name>.1, installed compressed in share/man/man1. The version and date are the project's.
function(add_command_line_help)
    cmake_parse_arguments(PARSE_ARGV 0 help "" "TARGET;PROGRAM;TEXT;NAMESPACE" "")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${help_TARGET}-help)
    set(header ${root}/${folder}/CommandLineHelp.h)
    file(MAKE_DIRECTORY ${root}/${folder})
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${help_PROGRAM}.1)
    add_custom_command(OUTPUT ${header} ${page}
        COMMAND noctarion-manual ${CMAKE_CURRENT_SOURCE_DIR}/${help_TEXT} ${help_PROGRAM} ${PROJECT_VERSION}
            ${NOCTARION_RELEASE_DATE} ${help_NAMESPACE} ${header} ${page}
        DEPENDS noctarion-manual ${CMAKE_CURRENT_SOURCE_DIR}/${help_TEXT}
        COMMENT "Help text and manual page of ${help_PROGRAM}" VERBATIM)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND gzip -9 -n -f -k ${page}
        DEPENDS ${page} VERBATIM)
    add_custom_target(${help_PROGRAM}-manual-page ALL DEPENDS ${page}.gz)
    target_sources(${help_TARGET} PRIVATE ${header})
    target_include_directories(${help_TARGET} PRIVATE ${root})
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
