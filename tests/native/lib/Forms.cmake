hushvale_test(native_lib_forms_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpinTextTest.cpp
  LIBS hv_lib_portable)
