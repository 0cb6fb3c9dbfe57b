# SPDX-License-Identifier: GPL-3.0-or-later
# Every manual page in PAGES_DIR/<language>/ renders with man-db and groff without a warning,
# and lexgrog reads its NAME line, which apropos and whatis need.
#   -DMAN= -DLEXGROG= -DPAGES_DIR=

file(GLOB pages ${PAGES_DIR}/*/*.1)
list(LENGTH pages count)
if(count EQUAL 0)
    message(FATAL_ERROR "no manual pages in ${PAGES_DIR}")
endif()
foreach(page IN LISTS pages)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
                            ${MAN} --warnings -l ${page}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "${page} (status ${status}):\n${warnings}")
    endif()
    execute_process(COMMAND ${LEXGROG} ${page} RESULT_VARIABLE status OUTPUT_VARIABLE whatis)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lexgrog finds no NAME line in ${page}")
    endif()
    message(STATUS "${whatis}")
endforeach()
