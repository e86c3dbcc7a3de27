/*
 * Reads the local clock once per call, so date and time belong to the same moment even around
 * midnight.
 */
#include <windows.h>

#include "DateUtils.h"

TDateTime Now() {
  SYSTEMTIME local;
  GetLocalTime(&local);
  return EncodeDate(local.wYear, local.wMonth, local.wDay) +
         EncodeTime(local.wHour, local.wMinute, local.wSecond, local.wMilliseconds);
}

TTime Time() {
  SYSTEMTIME local;
  GetLocalTime(&local);
  return EncodeTime(local.wHour, local.wMinute, local.wSecond, local.wMilliseconds);
}
