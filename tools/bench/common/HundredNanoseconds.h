// Windows reports process and thread times in units of 100 ns.
#pragma once

#include <windows.h>

inline double Milliseconds(const LARGE_INTEGER& Time) {
  return static_cast<double>(Time.QuadPart) / 10000.0;
}

inline double Milliseconds(const FILETIME& Time) {
  ULARGE_INTEGER value;
  value.LowPart = Time.dwLowDateTime;
  value.HighPart = Time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) / 10000.0;
}
