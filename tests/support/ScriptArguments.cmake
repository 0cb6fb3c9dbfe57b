# SPDX-License-Identifier: GPL-3.0-or-later
# For the checking scripts run with cmake -P: the program's arguments, passed as
# ARG0..ARG<ARG_COUNT-1> since -D cannot carry a list that holds ";" or blanks, into `args`.
set(args "")
if(ARG_COUNT GREATER 0)
    math(EXPR last "${ARG_COUNT} - 1")
    foreach(i RANGE ${last})
        list(APPEND args "${ARG${i}}")
    endforeach()
endif()
