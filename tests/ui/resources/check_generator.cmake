# SPDX-License-Identifier: GPL-3.0-or-later
# Runs noctarion-pictures on bad input: each case must fail with its message and leave the output empty.
# Arguments: GENERATOR (the program), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/textures" "${WORK}/out")

function(expect_refusal case message)
    execute_process(COMMAND "${GENERATOR}" ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(result EQUAL 0)
        message(FATAL_ERROR "${case}: the generator reported success")
    endif()
    string(FIND "${err}" "${message}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${case}: expected \"${message}\" in the message, got: ${err}")
    endif()
    file(GLOB_RECURSE written "${WORK}/out/*")
    if(written)
        message(FATAL_ERROR "${case}: files written: ${written}")
    endif()
endfunction()

expect_refusal("no arguments" "usage:")
expect_refusal("missing textures folder" "does not exist" "${WORK}/nowhere" "${WORK}/out")
expect_refusal("missing output folder" "does not exist" "${WORK}/textures" "${WORK}/nowhere")
expect_refusal("empty textures folder" "moon_4096x2048.jpg" "${WORK}/textures" "${WORK}/out")
file(WRITE "${WORK}/textures/moon_4096x2048.jpg" "not a picture")
file(WRITE "${WORK}/textures/earth_2048x1024.jpg" "not a picture")
expect_refusal("unreadable texture" "cannot read" "${WORK}/textures" "${WORK}/out")
