hushvale_test(native_lib_settings_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FileNamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniFilesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntegerTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeOfDayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeTextTest.cpp
  LIBS hv_lib_portable)
