hushvale_test(native_shell_tests
  SOURCES ComPtrTest.cpp Win2kInfoBalloonTest.cpp
  LIBS hv_lib_portable)
