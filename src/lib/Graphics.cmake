# Drawing and controls: the canvas, the off-screen bitmap, windowless controls
# painted by their parent window, and the date and time routines they show.
target_sources(hv_lib_portable PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DateUtils.cpp)

if(WIN32)
  target_sources(hv_lib PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Controls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DateUtilsNow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Graphics.cpp
  )
endif()
