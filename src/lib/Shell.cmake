# The notification-area icon, its popup menu and COM helpers.
target_sources(hv_lib_portable PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Win2kInfoBalloon.cpp)

if(WIN32)
  target_sources(hv_lib PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShellNotify.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrayIcon.cpp
  )
  target_link_libraries(hv_lib PUBLIC shell32 ole32)
endif()
