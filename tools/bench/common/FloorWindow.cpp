/*
 * Ties the floor programs' window and loop together through one message chain: DefWindowProcA
 * answers WM_CLOSE by destroying the window, and the WM_QUIT posted on WM_DESTROY ends
 * RunMessageLoop.
 */
#include "FloorWindow.h"

const char* const FloorWindowClass = "HushvaleBenchFloor";

TWindow CreateFloorWindow(WNDPROC Procedure) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = FloorWindowClass;
  RegisterClassA(&windowClass);
  // Without WS_VISIBLE the window stays hidden; a failed creation gives an empty TWindow, which
  // callers must test.
  return TWindow(CreateWindowExA(0, FloorWindowClass, "Floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 240, 120, nullptr, nullptr, windowClass.hInstance,
                                 nullptr));
}

LRESULT DefFloorWindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(Window, Message, WParam, LParam);
}

void RunMessageLoop() {
  MSG message;
  // Zero means WM_QUIT and -1 an error; both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}
