# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a fresh prefix and checks what a desktop needs is there, that the
# help document lies where the installed program looks for it, and that the program starts.
#   -DBUILD_DIR= -DPREFIX= -DWORK_DIR= -DDATA_FROM_BIN= -DDESKTOP_ID= -DICON_SIZES=

file(REMOVE_RECURSE ${PREFIX} ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                        --component tavrix
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    bin/tavrix
    share/tavrix/Help.htm
    share/applications/${DESKTOP_ID}.desktop
    share/metainfo/${DESKTOP_ID}.metainfo.xml)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The installed program finds its help document from its own folder.
if(NOT EXISTS ${PREFIX}/bin/${DATA_FROM_BIN}/Help.htm)
    message(FATAL_ERROR "Help.htm is not at bin/${DATA_FROM_BIN} as the program expects")
endif()

file(READ ${PREFIX}/share/applications/${DESKTOP_ID}.desktop entry)
foreach(line "Type=Application" "Name=Tavrix" "Name\\[ru\\]=Таврикс" "Comment\\[ru\\]="
             "Exec=tavrix --xdg-settings\n" "Icon=${DESKTOP_ID}" "Categories=Utility;Calculator;")
    if(NOT entry MATCHES "(^|\n)${line}")
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()

# It starts and keeps running until it is stopped; the stop writes no settings file.
execute_process(COMMAND ${PREFIX}/bin/tavrix WORKING_DIRECTORY ${WORK_DIR} TIMEOUT 2
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status STREQUAL "Process terminated due to timeout")
    message(FATAL_ERROR "the installed program ended by itself within 2 s: ${status}")
endif()
message(STATUS "installed program ran until stopped (${status})")
