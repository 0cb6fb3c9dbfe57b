# SPDX-License-Identifier: GPL-3.0-or-later
# Every option that the program's own help lists (a line "  -h, --help  ...") is written in
# each of the given manual pages, as roff writes it ("\-h", "\-\-help").
#   -DPROGRAM= -DPAGES=<page;page...>

execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE help)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
string(REGEX MATCHALL "\n  -[-a-z]+(, -[-a-z]+)*" option_lines "${help}")
string(REGEX MATCHALL "-[-a-z]+" options "${option_lines}")
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS 3)
    message(FATAL_ERROR "found only \"${options}\" in the help text:\n${help}")
endif()

foreach(page IN LISTS PAGES)
    file(READ ${page} roff)
    foreach(option IN LISTS options)
        string(REPLACE "-" "\\-" written "${option}")
        string(FIND "${roff}" "${written}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${page} does not name the option ${option}")
        endif()
    endforeach()
endforeach()
message(STATUS "both pages name ${options}")
