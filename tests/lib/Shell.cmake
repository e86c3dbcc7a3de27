hushvale_test(shell_tests
  SOURCES ComInitializationTest.cpp MenusTest.cpp TrayIconTest.cpp
  LIBS hv_lib)
