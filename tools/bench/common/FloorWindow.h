// The hidden top-level window each floor program runs its message loop for,
// of the class the runners close the floor programs by. WM_CLOSE destroys it
// and the destruction ends the message loop.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct TWindowDeleter {
  void operator()(HWND Window) const {
    if (IsWindow(Window)) DestroyWindow(Window);
  }
};
using TWindow = std::unique_ptr<std::remove_pointer_t<HWND>, TWindowDeleter>;

// The window class of the floor programs, which the runners close them by.
extern const char* const FloorWindowClass;

// Registers the class with Procedure (which must pass WM_CLOSE and WM_DESTROY
// to DefFloorWindowProc) and makes one hidden window of it.
TWindow CreateFloorWindow(WNDPROC Procedure);

// The default handling of a floor window's messages.
LRESULT DefFloorWindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

// Runs the calling thread's message loop until WM_QUIT.
void RunMessageLoop();
