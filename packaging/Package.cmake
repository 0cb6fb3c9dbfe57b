# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder gives tavrix_<version>_<arch>.deb
# with the programs, the help document, the desktop files, the manual pages, and the
# copyright and changelog that Debian asks for in /usr/share/doc/tavrix.
#
# An install that strips (`cmake --install --strip`, and CPack with CPACK_STRIP_FILES) also
# drops each program's .comment section, the compilers' version strings, as Debian's own strip
# step does; lintian reports it otherwise. -fno-ident would not reach the C library's start
# files. Each program's rule runs in the program's own component, after it is installed.
if(NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "objcopy (binutils) is needed to strip installed programs")
endif()
function(tavrix_strip_comment program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "")
    set(component_option "")
    if(arg_COMPONENT)
        set(component_option COMPONENT ${arg_COMPONENT})
    endif()
    install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    set(_tavrix_program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${_tavrix_program}\"
                    RESULT_VARIABLE _tavrix_status)
    if(NOT _tavrix_status EQUAL 0)
        message(FATAL_ERROR \"objcopy could not remove .comment from \${_tavrix_program}\")
    endif()
endif()" ${component_option})
endfunction()
tavrix_strip_comment(tavrix-calc)

# The package is the desktop program; a build without the window makes none.
if(NOT TAVRIX_BUILD_GUI)
    return()
endif()
tavrix_strip_comment(tavrix COMPONENT tavrix)

find_program(TAVRIX_GZIP gzip REQUIRED)
set(_tavrix_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tavrix)
set(_tavrix_pkg_out ${PROJECT_BINARY_DIR}/packaging)

# The descriptions hold a backslash (the operator "\"): CPack is to write every value as it is.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME tavrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${TAVRIX_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${TAVRIX_DEVELOPER} <${TAVRIX_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TAVRIX_SITE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION} with a Russian interface")
string(STRIP "${TAVRIX_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The package's folders are 0755 whatever the umask of the one who builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Russian captions of Да/Нет and the desktop's opener of Help.htm and of the site are
# needed at run time but are no library, so dpkg-shlibdeps cannot find them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

if(NOT CMAKE_INSTALL_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
    message(STATUS "The Debian package installs into /usr; configure with "
                   "-DCMAKE_INSTALL_PREFIX=/usr so that the manual pages name its paths")
endif()

# "2008-08-05" as a Debian changelog writes a date: "Tue, 05 Aug 2008 00:00:00 +0000".
function(tavrix_changelog_date out iso)
    if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "TAVRIX_RELEASE_DATE must be YYYY-MM-DD, not \"${iso}\"")
    endif()
    set(day ${CMAKE_MATCH_3})
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    # Sakamoto's rule for the day of the week, 0 being Sunday.
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR month_index "${month} - 1")
    list(GET month_offsets ${month_index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${month_index} month_name)
    set(${out} "${weekday_name}, ${day} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
tavrix_changelog_date(TAVRIX_CHANGELOG_DATE "${TAVRIX_RELEASE_DATE}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${_tavrix_pkg_out}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${_tavrix_pkg_out}/changelog @ONLY)
add_custom_command(OUTPUT ${_tavrix_pkg_out}/changelog.gz
    COMMAND ${TAVRIX_GZIP} -9 -n -k -f ${_tavrix_pkg_out}/changelog
    DEPENDS ${_tavrix_pkg_out}/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(tavrix_changelog ALL DEPENDS ${_tavrix_pkg_out}/changelog.gz)
install(FILES ${_tavrix_pkg_out}/copyright ${_tavrix_pkg_out}/changelog.gz
        DESTINATION ${_tavrix_doc_dir} COMPONENT tavrix)
# Only the package needs lintian's overrides: a component that a plain install leaves out and
# that CPack installs as well as everything else.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tavrix
        COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

include(CPack)
