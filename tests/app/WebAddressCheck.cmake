# SPDX-License-Identifier: GPL-3.0-or-later
# The configure step's check of a packager's web address, on -DVALUE=: it fails with its
# message when it refuses the value.
include(${CMAKE_CURRENT_LIST_DIR}/../../product/WebAddress.cmake)
set(TAVRIX_TRIED_ADDRESS "${VALUE}")
tavrix_require_web_address(TAVRIX_TRIED_ADDRESS)
