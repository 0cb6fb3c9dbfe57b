# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Runs PROGRAM with ARG0..ARG<ARG_COUNT-1> and checks that it is still running, its window
# open, when it is stopped after SECONDS: the arguments were taken and nothing ended it.

include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptArguments.cmake)
execute_process(COMMAND "${PROGRAM}" ${args} TIMEOUT ${SECONDS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "Process terminated due to timeout")
    message(FATAL_ERROR "${PROGRAM} ${args}\nended by itself: ${status}\n"
                        "--- stdout:\n${out}--- stderr:\n${err}")
endif()
if(err MATCHES "tavrix:")
    message(FATAL_ERROR "${PROGRAM} ${args}\nsaid something of its own:\n${err}")
endif()
