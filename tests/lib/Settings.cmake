hushvale_test(lib_settings_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IniFileTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TimeTextLocaleTest.cpp
  LIBS hv_lib)
