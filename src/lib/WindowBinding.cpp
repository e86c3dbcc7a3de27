/*
 * Creates windows and routes their messages to C++ objects. CreateBoundWindow passes the object as
 * the creation parameter, and BoundWindowProc stores it in the window at WM_NCCREATE and looks it
 * up for each later message. The class must be registered through RegisterBoundClass first, and
 * the object must outlive the binding.
 */
#include "WindowBinding.h"

#include "Application.h"
#include "SysUtils.h"

LRESULT CALLBACK BoundWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Msg == WM_NCCREATE) {
    auto* created =
        static_cast<TWindowTarget*>(reinterpret_cast<const CREATESTRUCTA*>(LParam)->lpCreateParams);
    // Messages arrive before CreateWindowExA returns, so the object gets its handle here rather
    // than from the creator's result.
    created->FWindow = Window;
    SetWindowLongPtrA(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* target = reinterpret_cast<TWindowTarget*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
  // Messages before WM_NCCREATE, such as WM_GETMINMAXINFO, and those after unbinding have no
  // object.
  if (!target) return DefWindowProcA(Window, Msg, WParam, LParam);
  // The local target still receives this last message; only later ones find no object.
  if (Msg == WM_NCDESTROY) SetWindowLongPtrA(Window, GWLP_USERDATA, 0);

  TMessage message{Msg, WParam, LParam, 0};
  try {
    target->WndProc(message);
  } catch (...) {
    Application->HandleException();
  }
  return message.Result;
}

void TWindowDeleter::operator()(HWND Window) const {
  if (!Window) return;
  // With the binding cleared first, WM_DESTROY and WM_NCDESTROY get default processing and do not
  // reach WndProc.
  SetWindowLongPtrA(Window, GWLP_USERDATA, 0);
  DestroyWindow(Window);
}

void RegisterBoundClass(const char* ClassName, UINT Style, HBRUSH Background, HICON Icon) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = Style;
  windowClass.lpfnWndProc = BoundWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hIcon = Icon;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = Background;
  windowClass.lpszClassName = ClassName;
  // An existing class stays as first registered; the style, background and icon of a repeated call
  // have no effect.
  if (!RegisterClassExA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception::CreateFmt("Cannot register window class %s, system error %lu", ClassName,
                               GetLastError());
}

namespace {

TWindowHandle CreateSpecWindow(const TWindowSpec& Spec, void* CreateParam) {
  HWND window = CreateWindowExA(Spec.ExStyle, Spec.ClassName, Spec.Caption, Spec.Style, Spec.X,
                                Spec.Y, Spec.Width, Spec.Height, Spec.Parent, Spec.Menu,
                                GetModuleHandleA(nullptr), CreateParam);
  if (!window)
    throw Exception::CreateFmt("Cannot create window of class %s, system error %lu", Spec.ClassName,
                               GetLastError());
  return TWindowHandle(window);
}

}  // namespace

TWindowHandle CreateBoundWindow(TWindowTarget& Target, const TWindowSpec& Spec) {
  // The pointer must enter as TWindowTarget*, the type BoundWindowProc casts it back to from
  // void*.
  return CreateSpecWindow(Spec, &Target);
}

TWindowHandle CreateSystemWindow(const TWindowSpec& Spec) { return CreateSpecWindow(Spec, nullptr); }

// Only calculates. A width of 400 in an area from 0 to 1000 gives left 300 and right 700; a window
// larger than Area extends past both sides.
RECT CenteredIn(const RECT& Area, HWND Window) {
  RECT bounds{};
  GetWindowRect(Window, &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  const int left = Area.left + (Area.right - Area.left - width) / 2;
  const int top = Area.top + (Area.bottom - Area.top - height) / 2;
  return RECT{left, top, left + width, top + height};
}
