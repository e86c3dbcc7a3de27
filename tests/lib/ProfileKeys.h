// One key of a settings file, written and read with the system's profile
// routines, apart from the program's own.
#pragma once

#include <windows.h>

#include <string>

inline void WriteProfileKey(const std::string& File, const char* Section, const char* Key,
                            const std::string& Value) {
  WritePrivateProfileStringA(Section, Key, Value.c_str(), File.c_str());
  // Flushed, so that another process reading the file finds the key.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, File.c_str());
}

// The key's value, or "<missing>".
inline std::string ReadProfileKey(const std::string& File, const char* Section, const char* Key) {
  char value[256];
  const DWORD length =
      GetPrivateProfileStringA(Section, Key, "<missing>", value, sizeof value, File.c_str());
  return std::string(value, length);
}
