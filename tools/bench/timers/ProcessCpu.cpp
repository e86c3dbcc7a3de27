/*
 * Adds up the kernel and user time counted since the process or thread began, so start-up is
 * included.
 */
#include "ProcessCpu.h"

#include "../common/HundredNanoseconds.h"

#include <windows.h>

#include <cstdlib>

double ProcessCpuMilliseconds() {
  FILETIME creation, exit, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
  return Milliseconds(kernel) + Milliseconds(user);
}

double ThreadCpuMilliseconds() {
  FILETIME creation, exit, kernel, user;
  // The pseudo-handle needs no CloseHandle.
  GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
  return Milliseconds(kernel) + Milliseconds(user);
}

unsigned RunSeconds(int argc, char** argv) {
  // Text without a leading number gives 0, not 30.
  return argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 30;
}
