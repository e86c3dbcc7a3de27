#include "TrayIconWatch.h"

namespace {
const char* const StandaloneTrayClass = "__winex11_standalone_tray";

// Explorer makes the window with the first icon, so it is looked up every time.
HWND StandaloneTray() { return FindWindowA(StandaloneTrayClass, nullptr); }
}  // namespace

bool TrayIconShown() {
  HWND tray = StandaloneTray();
  return tray && IsWindowVisible(tray);
}

bool WaitUntilTrayEmpty(DWORD TimeoutMs) {
  const DWORD start = GetTickCount();
  while (TrayIconShown()) {
    if (GetTickCount() - start >= TimeoutMs) return false;
    Sleep(1);
  }
  HWND tray = StandaloneTray();
  DWORD_PTR result;
  return !tray || SendMessageTimeoutA(tray, WM_NULL, 0, 0, SMTO_NORMAL, TimeoutMs, &result);
}
