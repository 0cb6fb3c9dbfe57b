# SPDX-License-Identifier: GPL-3.0-or-later
# A web address that a packager sets ends the configure step unless it is one: it starts
# with https:// or http:// and holds no blank.
function(tavrix_require_web_address variable)
    if(NOT "${${variable}}" MATCHES "^https?://[^ \t\n]+$")
        message(FATAL_ERROR "${variable} must be a web address that starts with https:// or "
                            "http://, not \"${${variable}}\"")
    endif()
endfunction()
