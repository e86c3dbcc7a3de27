// The least the program's idle design can cost: a time-critical thread that
// sleeps to each 10 ms boundary and reads the tick count and the local time
// on every pass, posting to a hidden window every 100 ms, where the main
// thread reads the cursor and asks whether the screen saver runs; and a
// one-second timer that sets the text of a static control.
#include "common/FloorWindow.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

const UINT AwayTickMessage = WM_APP + 1;
const UINT_PTR SecondTimer = 1;
HWND TheLabel = nullptr;

void TickThread(HWND Window, const std::atomic<bool>& Stop) {
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  DWORD lastPost = GetTickCount();
  while (!Stop.load(std::memory_order_relaxed)) {
    const DWORD now = GetTickCount();
    SYSTEMTIME localTime;
    GetLocalTime(&localTime);
    if (now - lastPost >= 100) {
      lastPost = now;
      PostMessageA(Window, AwayTickMessage, 0, 0);
    }
    Sleep(10 - GetTickCount() % 10);
  }
}

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case AwayTickMessage: {
      POINT cursor;
      GetCursorPos(&cursor);
      BOOL running = FALSE;
      SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
      return 0;
    }
    case WM_TIMER: {
      SYSTEMTIME now;
      GetLocalTime(&now);
      char text[16];
      std::snprintf(text, sizeof text, "%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
      SetWindowTextA(TheLabel, text);
      return 0;
    }
    default:
      return DefFloorWindowProc(Window, Message, WParam, LParam);
  }
}

}  // namespace

int main() {
  TWindow window = CreateFloorWindow(WindowProc);
  if (!window) return 1;
  TheLabel = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 8, 8, 120, 20, window.get(),
                             nullptr, GetModuleHandleA(nullptr), nullptr);
  SetTimer(window.get(), SecondTimer, 1000, nullptr);
  std::atomic<bool> stop{false};
  std::thread ticks(TickThread, window.get(), std::cref(stop));
  RunMessageLoop();
  stop.store(true, std::memory_order_relaxed);
  ticks.join();
  return 0;
}
