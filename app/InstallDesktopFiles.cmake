# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program as a desktop application: the program, its help document where the
# program finds it, and what a desktop's application menu needs (entry, icons, metainfo).
# The desktop entry and the metainfo are generated from the product's facts and the texts of
# product/ProductTexts.cmake, so that the version, the release, the site and the address are
# written in one place.

# For the install check among the tests, which looks where the program will look.
set_target_properties(tavrix PROPERTIES TAVRIX_DATA_FROM_BIN ${TAVRIX_DATA_FROM_BIN}
                                        TAVRIX_DESKTOP_ID ${TAVRIX_DESKTOP_ID})

set(_tavrix_desktop_src ${CMAKE_CURRENT_LIST_DIR}/desktop)
set(_tavrix_desktop_out ${CMAKE_CURRENT_BINARY_DIR}/desktop)
foreach(value IN ITEMS TAVRIX_SITE TAVRIX_CONTACT_EMAIL TAVRIX_BUGTRACKER TAVRIX_HELP_URL
                      TAVRIX_SCREENSHOT_URL)
    tavrix_xml_escape(${value}_XML "${${value}}")
endforeach()
tavrix_metainfo_paragraphs(TAVRIX_METAINFO_DESCRIPTION "${TAVRIX_DESCRIPTION}" "" "    ")
tavrix_metainfo_paragraphs(TAVRIX_METAINFO_DESCRIPTION_RU "${TAVRIX_DESCRIPTION_RU}" ru "    ")
tavrix_metainfo_paragraphs(TAVRIX_METAINFO_RELEASE_NOTES "${TAVRIX_RELEASE_NOTES}" ""
                           "        ")
tavrix_metainfo_paragraphs(TAVRIX_METAINFO_RELEASE_NOTES_RU "${TAVRIX_RELEASE_NOTES_RU}" ru
                           "        ")
# The screenshot's size, as its PNG header gives it: a software centre keeps its room.
file(READ ${PROJECT_SOURCE_DIR}/docs/screenshot.png _tavrix_png_size OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${_tavrix_png_size}" 0 8 _tavrix_width)
string(SUBSTRING "${_tavrix_png_size}" 8 8 _tavrix_height)
math(EXPR TAVRIX_SCREENSHOT_WIDTH "0x${_tavrix_width}")
math(EXPR TAVRIX_SCREENSHOT_HEIGHT "0x${_tavrix_height}")
configure_file(${_tavrix_desktop_src}/tavrix.desktop.in
               ${_tavrix_desktop_out}/${TAVRIX_DESKTOP_ID}.desktop @ONLY)
configure_file(${_tavrix_desktop_src}/tavrix.metainfo.xml.in
               ${_tavrix_desktop_out}/${TAVRIX_DESKTOP_ID}.metainfo.xml @ONLY)

install(TARGETS tavrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tavrix)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/help/Help.htm DESTINATION ${TAVRIX_DATA_DIR}
        COMPONENT tavrix)
install(FILES ${_tavrix_desktop_out}/${TAVRIX_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT tavrix)
install(FILES ${_tavrix_desktop_out}/${TAVRIX_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT tavrix)

foreach(size IN LISTS TAVRIX_ICON_SIZES)
    install(FILES ${TAVRIX_ICONS_DIR}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TAVRIX_DESKTOP_ID}.png COMPONENT tavrix)
endforeach()
install(FILES ${TAVRIX_ICONS_DIR}/scalable.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAVRIX_DESKTOP_ID}.svg COMPONENT tavrix)
