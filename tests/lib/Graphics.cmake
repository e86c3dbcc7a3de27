hushvale_test(lib_graphics_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GraphicsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ControlsTest.cpp
  LIBS hv_lib)
