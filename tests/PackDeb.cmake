# Packs the built game as a .deb once per test run, into a folder of its own, for every test that
# checks the package. Without a built game (or without dpkg) there is nothing to pack: the tests
# that need the package then skip and say why.
foreach(file mowiaki resource.pak CPackConfig.cmake icons/hicolor/scalable/apps/pl.mowiaki.Mowiaki.svg)
  if(NOT EXISTS "${GAME_DIR}/${file}")
    message(STATUS "No built game to pack in ${GAME_DIR}")
    return()
  endif()
endforeach()
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_DEB)
  message(STATUS "dpkg-deb is not installed")
  return()
endif()
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${GAME_DIR}/CPackConfig.cmake" -B "${OUT_DIR}"
  COMMAND_ERROR_IS_FATAL ANY)
