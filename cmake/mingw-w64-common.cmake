# Shared part of the mingw-w64 toolchain files: the posix-thread compilers of
# the triple the including file names.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${HUSHVALE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HUSHVALE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HUSHVALE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HUSHVALE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Tests run under Wine through a launcher that runs once more a test process
# which failed before printing anything (see tools/lib/wine-test-launcher).
find_program(HUSHVALE_WINE NAMES wine wine64)
if(HUSHVALE_WINE)
  get_filename_component(HUSHVALE_WINE_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/../tools/lib/wine-test-launcher" ABSOLUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HUSHVALE_WINE_LAUNCHER} ${HUSHVALE_WINE})
endif()
