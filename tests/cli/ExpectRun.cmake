# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Runs PROGRAM with ARG0..ARG<ARG_COUNT-1> (and STDIN_FILE as standard input, if given) and
# checks its exit status against EXPECT_EXIT and its streams against the regular expressions
# EXPECT_STDOUT and EXPECT_STDERR ("EMPTY": nothing may be printed).

include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptArguments.cmake)

set(input_option "")
if(STDIN_FILE)
    set(input_option INPUT_FILE "${STDIN_FILE}")
endif()
execute_process(COMMAND "${PROGRAM}" ${args} ${input_option}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(faults "")
if(NOT status STREQUAL EXPECT_EXIT)
    string(APPEND faults "exit status ${status}, expected ${EXPECT_EXIT}\n")
endif()
foreach(stream IN ITEMS out err)
    if(stream STREQUAL "out")
        set(expected "${EXPECT_STDOUT}")
    else()
        set(expected "${EXPECT_STDERR}")
    endif()
    if(expected STREQUAL "EMPTY")
        if(NOT "${${stream}}" STREQUAL "")
            string(APPEND faults "std${stream} should be empty\n")
        endif()
    elseif(NOT expected STREQUAL "" AND NOT "${${stream}}" MATCHES "${expected}")
        string(APPEND faults "std${stream} does not match: ${expected}\n")
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "${PROGRAM} ${args}\n${faults}--- stdout:\n${out}--- stderr:\n${err}")
endif()
