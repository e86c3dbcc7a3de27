hushvale_test(native_lib_date_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DateUtilsTest.cpp
  LIBS hv_lib_portable)
