# SPDX-License-Identifier: GPL-3.0-or-later
# Installing like a desktop program: the programs in bin/, the shipped data
# files in share/barwright/ (where the programs look when the working folder
# lacks them), desktop entries, scalable icons, AppStream metainfo and the
# man page; CPack makes a Debian package of it.
include(GNUInstallDirs)

install(TARGETS barwright RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET linkscope)
  install(TARGETS linkscope RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/linkscope.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/linkscope.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/data/symbols.txt ${PROJECT_SOURCE_DIR}/data/commands.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/barwright)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/barwright/examples
        FILES_MATCHING PATTERN "*.dat")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/barwright.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/barwright.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The release date is the build's (SOURCE_DATE_EPOCH when set).
string(TIMESTAMP BARWRIGHT_RELEASE_DATE "%Y-%m-%d" UTC)
set(metainfo io.github.barwright.barwright.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${metainfo}.in ${PROJECT_BINARY_DIR}/packaging/${metainfo} @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${CMAKE_CURRENT_LIST_DIR}/barwright.1.in ${PROJECT_BINARY_DIR}/packaging/barwright.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/barwright.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licence, as Debian packages state it.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The user guide Help > "User Guide" shows, also to read without the program.
install(FILES ${PROJECT_SOURCE_DIR}/docs/userguide.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB (in the build tree) makes barwright_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME barwright)
set(CPACK_PACKAGE_VENDOR "Barwright")
set(CPACK_PACKAGE_CONTACT "Barwright developers <barwright@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Toolbar menu editor for TI-89 and TI-92 Plus calculators")
set(CPACK_PACKAGE_DESCRIPTION
    "Compose up to eight toolbar menus and write the calculator program that builds them (Zentab matrix, custom menu or EQW toolbar); export it as a program file for today's link programs.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY barwright)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries the programs link: Qt's platform plugins and its SVG
# plugin (the windows' icons), which nothing links, and the fonts that hold
# every calculator glyph.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-dejavu-core, fonts-dejavu-extra")
# libtifiles is opened when a program file is first written or read, not
# linked, so the library scan does not see it: its package is named here,
# the one that holds the library by the name the program opens.
if(BARWRIGHT_TIFILES_SONAME)
  find_program(DPKG_QUERY dpkg-query)
  if(DPKG_QUERY)
    execute_process(COMMAND ${DPKG_QUERY} -S "*/${BARWRIGHT_TIFILES_SONAME}" OUTPUT_VARIABLE tifiles_owner ERROR_QUIET)
    if(tifiles_owner MATCHES "^([^:,]+)")
      string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
    endif()
  endif()
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
