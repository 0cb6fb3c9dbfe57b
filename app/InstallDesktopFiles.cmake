# Installing the program as a desktop application: the program, its help document where the
# program finds it, and what a desktop's application menu needs (entry, icons, metainfo).

# For the install check among the tests, which looks where the program will look.
set_target_properties(tavrix PROPERTIES TAVRIX_DATA_FROM_BIN ${TAVRIX_DATA_FROM_BIN}
                                        TAVRIX_DESKTOP_ID ${TAVRIX_DESKTOP_ID})

install(TARGETS tavrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tavrix)
install(FILES help/Help.htm DESTINATION ${TAVRIX_DATA_DIR} COMPONENT tavrix)
install(FILES desktop/${TAVRIX_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT tavrix)
install(FILES desktop/${TAVRIX_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT tavrix)
foreach(size IN LISTS TAVRIX_ICON_SIZES)
    install(FILES art/icons/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TAVRIX_DESKTOP_ID}.png COMPONENT tavrix)
endforeach()
