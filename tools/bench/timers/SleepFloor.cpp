// The least any build of a 10 ms timer thread can cost: a time-critical loop
// that only sleeps to the next 10 ms boundary of the tick count.
#include "ProcessCpu.h"

#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  const DWORD length = RunSeconds(argc, argv) * 1000;
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < length) Sleep(10 - GetTickCount() % 10);
  std::printf("floor cpu_ms=%.1f\n", ProcessCpuMilliseconds());
  return 0;
}
