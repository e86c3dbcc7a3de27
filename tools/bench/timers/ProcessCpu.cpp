#include "ProcessCpu.h"

#include <windows.h>

#include <cstdlib>

namespace {
double Milliseconds(const FILETIME& Time) {
  ULARGE_INTEGER value;
  value.LowPart = Time.dwLowDateTime;
  value.HighPart = Time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) / 10000.0;
}
}  // namespace

double ProcessCpuMilliseconds() {
  FILETIME creation, exit, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
  return Milliseconds(kernel) + Milliseconds(user);
}

double ThreadCpuMilliseconds() {
  FILETIME creation, exit, kernel, user;
  GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
  return Milliseconds(kernel) + Milliseconds(user);
}

unsigned RunSeconds(int argc, char** argv) {
  return argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 30;
}
