// The one way a window reaches its C++ object: the object travels through
// CreateWindowExA's last argument, is kept in GWLP_USERDATA from WM_NCCREATE on,
// and BoundWindowProc hands every message to the object's virtual WndProc.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

class TWindowTarget {
public:
  // Result is 0 on entry and becomes the window procedure's result.
  virtual void WndProc(TMessage& Message) = 0;

  // The bound window, known from its first message on.
  HWND WindowHandle() const { return FWindow; }

protected:
  ~TWindowTarget() = default;

  // The system's default processing of a message for the bound window.
  void DefaultHandler(TMessage& Message) {
    Message.Result = DefWindowProcA(FWindow, Message.Msg, Message.WParam, Message.LParam);
  }

private:
  friend LRESULT CALLBACK BoundWindowProc(HWND, UINT, WPARAM, LPARAM);
  HWND FWindow = nullptr;
};

LRESULT CALLBACK BoundWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

// Unbinds the window from its object before destroying it, so that nothing
// reaches an object that is going away.
struct TWindowDeleter {
  void operator()(HWND Window) const;
};
using TWindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, TWindowDeleter>;

struct TWindowSpec {
  const char* ClassName;
  const char* Caption = "";
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  HWND Parent = nullptr;
  HMENU Menu = nullptr;
};

// Registers a window class whose procedure is BoundWindowProc; registering the
// same name again is harmless.
void RegisterBoundClass(const char* ClassName, UINT Style = 0, HBRUSH Background = nullptr,
                        HICON Icon = nullptr);

// Creates a window of a registered bound class for Target; raises on failure.
TWindowHandle CreateBoundWindow(TWindowTarget& Target, const TWindowSpec& Spec);

// Creates a window of one of the system's own classes; raises on failure.
TWindowHandle CreateSystemWindow(const TWindowSpec& Spec);

// Window's outer rectangle, of its present size, moved to the middle of Area.
RECT CenteredIn(const RECT& Area, HWND Window);
