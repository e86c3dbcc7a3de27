hushvale_test(forms_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FormTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainMenuTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdCtrlsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpinTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimerTest.cpp
  LIBS hv_lib comctl32)

hushvale_test(forms_focus_tests SERIAL
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormFocusTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LoopDialogKeysTest.cpp
  LIBS hv_lib)
