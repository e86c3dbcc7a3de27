/* Prints how far Windows' local time is ahead of UTC, in minutes, in two ways:
 * from the time zone's bias and from the local and the UTC clock. The test
 * script compares both with the offset the host gives its TZ. */
#include <stdio.h>
#include <windows.h>

static long long minutes_of(const SYSTEMTIME* time) {
  FILETIME file;
  ULARGE_INTEGER ticks;
  SystemTimeToFileTime(time, &file);
  ticks.LowPart = file.dwLowDateTime;
  ticks.HighPart = file.dwHighDateTime;
  return (long long)(ticks.QuadPart / (10000000ULL * 60));
}

int main(void) {
  TIME_ZONE_INFORMATION zone;
  DWORD which = GetTimeZoneInformation(&zone);
  if (which == TIME_ZONE_ID_INVALID) {
    fprintf(stderr, "GetTimeZoneInformation failed: %lu\n", GetLastError());
    return 1;
  }
  long bias = zone.Bias + (which == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : zone.StandardBias);
  /* Read again when a minute ended between the two clocks. */
  SYSTEMTIME before, local, after;
  do {
    GetSystemTime(&before);
    GetLocalTime(&local);
    GetSystemTime(&after);
  } while (before.wMinute != after.wMinute);
  before.wSecond = local.wSecond = 0;
  before.wMilliseconds = local.wMilliseconds = 0;
  printf("%ld %lld\n", -bias, minutes_of(&local) - minutes_of(&before));
  return 0;
}
