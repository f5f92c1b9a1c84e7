# SPDX-License-Identifier: GPL-3.0-or-later
# add_command_line_help(TARGET <target> PROGRAM <name> TEXT <help text> NAMESPACE <namespace>
#                       [COMPLETION <bash completion script>])
#
# Turns the help text into the header the target (alone) includes as "<folder>/CommandLineHelp.h", where
# <folder> is the text's folder (CommandLineHelp and CommandLineVersion, for --help and --version), and into
# the manual page <name>.1, installed compressed in share/man/man1. The version and date are the project's.
# With COMPLETION, also into the bash completion <name>.bash beside the manual page: the script with the
# help's options written in, installed as share/bash-completion/completions/<name>.
function(add_command_line_help)
    cmake_parse_arguments(PARSE_ARGV 0 help "" "TARGET;PROGRAM;TEXT;NAMESPACE;COMPLETION" "")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${help_TARGET}-help)
    set(header ${root}/${folder}/CommandLineHelp.h)
    file(MAKE_DIRECTORY ${root}/${folder})
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${help_PROGRAM}.1)
    set(completion)
    if(help_COMPLETION)
        set(completion ${CMAKE_CURRENT_BINARY_DIR}/${help_PROGRAM}.bash)
        set(completion_arguments ${help_COMPLETION} ${completion})
    endif()
    add_custom_command(OUTPUT ${header} ${page} ${completion}
        COMMAND noctarion-manual ${CMAKE_CURRENT_SOURCE_DIR}/${help_TEXT} ${help_PROGRAM} ${PROJECT_VERSION}
            ${NOCTARION_RELEASE_DATE} ${help_NAMESPACE} ${header} ${page} ${completion_arguments}
        DEPENDS noctarion-manual ${CMAKE_CURRENT_SOURCE_DIR}/${help_TEXT} ${help_COMPLETION}
        COMMENT "Help text and manual page of ${help_PROGRAM}" VERBATIM)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND gzip -9 -n -f -k ${page}
        DEPENDS ${page} VERBATIM)
    add_custom_target(${help_PROGRAM}-manual-page ALL DEPENDS ${page}.gz ${completion})
    target_sources(${help_TARGET} PRIVATE ${header})
    target_include_directories(${help_TARGET} PRIVATE ${root})
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    if(completion)
        install(FILES ${completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME ${help_PROGRAM})
    endif()
endfunction()
