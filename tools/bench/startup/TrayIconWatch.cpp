#include "TrayIconWatch.h"

namespace {
const char* const StandaloneTrayClass = "__winex11_standalone_tray";
}

bool TrayIconShown() {
  // Explorer makes the window with the first icon, so it is looked up every time.
  HWND tray = FindWindowA(StandaloneTrayClass, nullptr);
  return tray && IsWindowVisible(tray);
}

bool WaitUntilTrayEmpty(DWORD TimeoutMs) {
  const DWORD start = GetTickCount();
  while (TrayIconShown()) {
    if (GetTickCount() - start >= TimeoutMs) return false;
    Sleep(1);
  }
  return true;
}
