// The least a tray program can do: one hidden window, one icon in the
// notification area, a message loop.
#include "common/FloorWindow.h"

#include <shellapi.h>

namespace {

const UINT IconMessage = WM_APP + 1;

// Keeps the icon in the notification area while it lives.
class TTrayIcon {
public:
  explicit TTrayIcon(HWND Window) {
    FData.cbSize = sizeof FData;
    FData.hWnd = Window;
    FData.uID = 1;
    FData.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    FData.uCallbackMessage = IconMessage;
    FData.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    lstrcpynA(FData.szTip, "Minimal tray", sizeof FData.szTip);
    FAdded = Shell_NotifyIconA(NIM_ADD, &FData);
  }
  ~TTrayIcon() {
    if (FAdded) Shell_NotifyIconA(NIM_DELETE, &FData);
  }
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

private:
  NOTIFYICONDATAA FData{};
  bool FAdded;
};

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  return DefFloorWindowProc(Window, Message, WParam, LParam);
}

}  // namespace

int main() {
  TWindow window = CreateFloorWindow(WindowProc);
  if (!window) return 1;
  TTrayIcon icon(window.get());
  RunMessageLoop();
  return 0;
}
