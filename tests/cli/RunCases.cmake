# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Runs every case of the file CASES through one `PROGRAM --json` process and compares.
#
# The case file: lines starting with "#" and blank lines are ignored; the rest come in pairs,
# an expression and then what the run must end with:
#   Ответ: 14              the answer line, exactly
#   Два действия подряд. @2   a message and, after " @", the caret value of a failed check
#   !internal              the run ends through the internal-error box
# Lines are read whole, so the expression may not rely on trailing blanks.

file(READ "${CASES}" text)
string(REPLACE "\r" "" text "${text}")

# Splits `content` into numbered lines without CMake list semantics, which would mangle a
# "\" or a bracket in an expression.
macro(next_line content line)
    string(FIND "${${content}}" "\n" cut)
    if(cut EQUAL -1)
        set(${line} "${${content}}")
        set(${content} "")
    else()
        string(SUBSTRING "${${content}}" 0 ${cut} ${line})
        math(EXPR cut "${cut} + 1")
        string(SUBSTRING "${${content}}" ${cut} -1 ${content})
    endif()
endmacro()

set(count 0)
set(number 0)
set(pending "")
set(input "")
while(NOT text STREQUAL "")
    next_line(text line)
    math(EXPR number "${number} + 1")
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(pending STREQUAL "")
        set(pending "${number}")
        string(APPEND input "${line}\n")
    else()
        set(case_${count}_line "${pending}")
        set(case_${count}_expected "${line}")
        math(EXPR count "${count} + 1")
        set(pending "")
    endif()
endwhile()
if(NOT pending STREQUAL "")
    message(FATAL_ERROR "${CASES}:${pending}: an expression without its expected ending")
endif()
if(count EQUAL 0)
    message(FATAL_ERROR "${CASES}: no cases")
endif()

set(input_file "${WORK_DIR}/cases-input.txt")
file(WRITE "${input_file}" "${input}")
execute_process(COMMAND "${PROGRAM}" --json INPUT_FILE "${input_file}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --json exited with ${status}:\n${errors}")
endif()

set(failures 0)
set(report "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    next_line(output object)
    string(JSON expression ERROR_VARIABLE json_error GET "${object}" expression)
    if(json_error)
        message(FATAL_ERROR "case ${i}: not a JSON object: ${object}")
    endif()
    string(JSON ending GET "${object}" ending)
    string(JSON answer_line GET "${object}" answer_line)
    string(JSON caret GET "${object}" caret)
    set(expected "${case_${i}_expected}")
    set(got "${answer_line}")
    if(expected STREQUAL "!internal")
        set(got "!${ending}")
    elseif(expected MATCHES "^(.*) @([0-9]+)$")
        set(got "${answer_line} @${caret}")
    endif()
    if(NOT got STREQUAL expected)
        math(EXPR failures "${failures} + 1")
        string(APPEND report "${CASES}:${case_${i}_line}: ${expression}\n"
                             "    expected: ${expected}\n    got:      ${got} (${ending})\n")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} of ${count} cases failed:\n${report}")
endif()
message(STATUS "${count} cases passed")
