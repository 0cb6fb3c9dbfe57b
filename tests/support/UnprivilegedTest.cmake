# SPDX-License-Identifier: GPL-3.0-or-later
# Cases that mean something only where permissions apply run a second time as the
# unprivileged user 65534 (nobody): root passes every permission check, and root is how CI
# runs. Their ordinary entries still run, and skip, as root.
#
#   tavrix_add_unprivileged_test(NAME <test name> TARGET <GoogleTest program>
#                                CASES <Suite.Case or pattern>... [LABELS <label>...])
#
# Give more CASES, or call it again for another program. The entry skips, saying why, when it
# cannot run them: not started as root (the ordinary entries then run the cases as that user
# already), no setpriv, or a build tree that uid 65534 cannot reach (one under a 0700 folder).
function(tavrix_add_unprivileged_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TARGET" "CASES;LABELS")
    if(NOT arg_NAME OR NOT arg_TARGET OR NOT arg_CASES)
        message(FATAL_ERROR "tavrix_add_unprivileged_test needs NAME, TARGET and CASES")
    endif()
    list(JOIN arg_CASES ":" filter)
    add_test(NAME ${arg_NAME}
             COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run-unprivileged.sh
                     ${CMAKE_CURRENT_BINARY_DIR}/unprivileged/${arg_NAME}
                     $<TARGET_FILE:${arg_TARGET}> --gtest_filter=${filter})
    set_tests_properties(${arg_NAME} PROPERTIES SKIP_RETURN_CODE 77 LABELS "${arg_LABELS}")
endfunction()
