# Forms, their standard controls, menu bar and timer; the spin editors'
# text rules need no Windows and are built natively as well.
target_sources(hv_lib_portable PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SpinText.cpp
)

if(WIN32)
  target_sources(hv_lib PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ExtCtrls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Forms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StdCtrls.cpp
  )
endif()
