# Installs the program as a desktop application and packs it as a .deb (cpack -G DEB).
# The program finds its data pack in ../share/mowiaki from its bin folder, so the two folders
# are fixed here rather than taken from GNUInstallDirs.
set(MOWIAKI_VERSION 1.0)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS mowiaki RUNTIME DESTINATION bin)
install(DIRECTORY ${MOWIAKI_GAME_DIR}/Data DESTINATION share/mowiaki)
install(FILES ${MOWIAKI_GAME_DIR}/resource.pak DESTINATION share/mowiaki)
install(FILES ${packaging}/pl.mowiaki.Mowiaki.desktop DESTINATION share/applications)
install(FILES ${packaging}/pl.mowiaki.Mowiaki.metainfo.xml DESTINATION share/metainfo)
# Debian wants the manual page and the changelog compressed, reproducibly (no name or time inside).
find_program(MOWIAKI_GZIP gzip REQUIRED)
set(packed ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packed})
foreach(pair "mowiaki.6=mowiaki.6.gz" "changelog=changelog.gz")
  string(REGEX REPLACE "=.*" "" from ${pair})
  string(REGEX REPLACE ".*=" "" to ${pair})
  execute_process(COMMAND ${MOWIAKI_GZIP} -9nc ${packaging}/${from} OUTPUT_FILE ${packed}/${to} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/${from})
endforeach()
install(FILES ${packed}/mowiaki.6.gz DESTINATION share/man/man6)
install(FILES ${packaging}/copyright ${packed}/changelog.gz DESTINATION share/doc/mowiaki)
install(DIRECTORY ${MOWIAKI_GAME_DIR}/licenses/ DESTINATION share/doc/mowiaki/licenses)
install(DIRECTORY ${MOWIAKI_GAME_DIR}/icons/hicolor DESTINATION share/icons)

set(CPACK_PACKAGE_NAME mowiaki)
set(CPACK_PACKAGE_VERSION ${MOWIAKI_VERSION})
set(CPACK_PACKAGE_VENDOR Mowiaki)
set(CPACK_PACKAGE_CONTACT "Mowiaki <kontakt@mowiaki.pl>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "speech therapy games for the Polish sibilant sounds")
set(CPACK_PACKAGE_DESCRIPTION "Four picture-and-sound games for young children who practise the
sibilants S, Z, C, DZ against SZ, Ż, CZ, DŻ and Ś, Ź, Ć, DŹ.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool of speech therapy for children: education, which keeps the program in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://mowiaki.pl/)
include(CPack)
