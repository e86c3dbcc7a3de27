# GoogleTest: an installed package where there is one (a native build, or Windows
# with a package manager); otherwise built from the Debian sources with the
# project's own compiler, which is what a cross build needs.
set(HUSHVALE_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest source tree used when no package is found")

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest CONFIG QUIET)
endif()

if(NOT TARGET GTest::gtest_main)
  if(NOT EXISTS "${HUSHVALE_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "GoogleTest not found: install it or set HUSHVALE_GOOGLETEST_SOURCE")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory("${HUSHVALE_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # The sources are not ours: keep their warnings out of our build log.
    foreach(target gtest gtest_main)
      target_compile_options(${target} PRIVATE -w)
    endforeach()
  endif()
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()

include(GoogleTest)
