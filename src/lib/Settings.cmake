# The settings file: keys in sections, and the integer, time and file-name
# texts it is made of.
target_sources(hv_lib_portable PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FileNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IniFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntegerText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeFormatTokens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeText.cpp
)

if(WIN32)
  target_sources(hv_lib PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/IniFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeTextLocale.cpp
  )
endif()
