/*
 * Runs a modal about box with a message loop of its own. Execute builds a TAboutWindow from the
 * box's settings, disables the main window, shows the box and dispatches the thread's messages
 * until the window's handler sets its closed flag. The window's constructor makes the child
 * controls and then centres the window. A link that is activated comes back as WM_NOTIFY and goes
 * out through the replaceable function of AboutBoxShellOpen.
 */
#include "AboutBox.h"

#include "Application.h"
#include "SysUtils.h"
#include "WindowBinding.h"

#include <commctrl.h>
#include <shellapi.h>

namespace {

const char* const AboutBoxClass = "HushvaleAboutBox";
// The common controls' link class; its header names it in wide characters only.
const char* const LinkClass = "SysLink";

enum TAboutControl : int {
  // Starting at 100 keeps these apart from IDOK and IDCANCEL, which are 1 and 2 and close the box.
  IdIcon = 100,
  IdProduct,
  IdMaker,
  IdVersion,
  IdEmail,
  IdWebSite,
};

const int ClientWidth = 320;
const int ClientHeight = 176;
const int TextLeft = 64;
// 320 - 64 - 16 = 240, which leaves a 16-pixel margin on the right.
const int TextWidth = ClientWidth - TextLeft - 16;
const int LineHeight = 18;

void OpenWithTheSystem(const std::string& Target) {
  ShellExecuteA(nullptr, "open", Target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// Disables a window for as long as it lives, unless it was disabled already.
class TDisabledWindow {
public:
  explicit TDisabledWindow(HWND Window)
      : FWindow(Window), FWasEnabled(Window && IsWindowEnabled(Window)) {
    if (FWasEnabled) EnableWindow(FWindow, FALSE);
  }
  // A copy would enable the window again as soon as the first of the two objects goes.
  TDisabledWindow(const TDisabledWindow&) = delete;
  TDisabledWindow& operator=(const TDisabledWindow&) = delete;
  ~TDisabledWindow() {
    if (FWasEnabled) EnableWindow(FWindow, TRUE);
  }

private:
  HWND FWindow;
  bool FWasEnabled;
};

// The box's window: made, shown and closed within one Execute.
class TAboutWindow : public TWindowTarget {
public:
  TAboutWindow(const TacQuickAboutBox& Box, HWND Owner) : FBox(Box) {
    RegisterBoundClass(AboutBoxClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const DWORD exStyle = WS_EX_DLGMODALFRAME;
    RECT outer{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    TWindowSpec spec{AboutBoxClass};
    spec.Caption = Box.Caption().c_str();
    spec.Style = style;
    spec.ExStyle = exStyle;
    // The adjustment moves left and top below zero, so the outer size is the difference of the
    // sides, not right and bottom alone.
    spec.Width = outer.right - outer.left;
    spec.Height = outer.bottom - outer.top;
    spec.Parent = Owner;
    FWindow = CreateBoundWindow(*this, spec);
    MakeControls();
    CenterOver(Owner);
  }

  HWND Handle() const { return FWindow.get(); }
  bool Closed() const { return FClosed; }

  void Show() {
    ShowWindow(Handle(), SW_SHOW);
    SetFocus(GetDlgItem(Handle(), IDOK));
  }

  void WndProc(TMessage& Message) override {
    switch (Message.Msg) {
      case WM_COMMAND:
        // Esc and Enter arrive as IDCANCEL and IDOK from the dialog keys, the
        // OK button being the one push button.
        if (LOWORD(Message.WParam) == IDOK || LOWORD(Message.WParam) == IDCANCEL) FClosed = true;
        return;
      case WM_CLOSE:
        // Just the flag is set here: Execute's loop sees it after this message, and the window
        // goes with the object.
        FClosed = true;
        return;
      case WM_NOTIFY:
        LinkNotified(*reinterpret_cast<const NMHDR*>(Message.LParam));
        return;
      default:
        DefaultHandler(Message);
    }
  }

private:
  HWND MakeControl(const char* ClassName, const std::string& Text, DWORD Style, int Id, int X,
                   int Y, int Width, int Height) {
    HWND control = CreateWindowExA(0, ClassName, Text.c_str(), WS_CHILD | WS_VISIBLE | Style, X, Y,
                                   Width, Height, Handle(), reinterpret_cast<HMENU>(Id),
                                   GetModuleHandleA(nullptr), nullptr);
    // Leaving the constructor this way ends Execute before the main window has been disabled.
    if (!control)
      throw Exception::CreateFmt("Cannot create the about box's %s, system error %lu", ClassName,
                                 GetLastError());
    // The font is a stock object, so nobody has to delete it.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    return control;
  }

  void MakeControls() {
    HWND icon = MakeControl("STATIC", "", SS_ICON, IdIcon, 16, 16, 32, 32);
    if (FBox.Icon()) SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(FBox.Icon()), 0);
    // SS_NOPREFIX shows an "&" in the text as it is instead of underlining the next letter.
    MakeControl("STATIC", FBox.ProductName(), SS_LEFT | SS_NOPREFIX, IdProduct, TextLeft, 16,
                TextWidth, LineHeight);
    MakeControl("STATIC", FBox.Maker(), SS_LEFT | SS_NOPREFIX, IdMaker, TextLeft, 16 + LineHeight,
                TextWidth, LineHeight);
    MakeControl("STATIC", "Version " + FBox.Version(), SS_LEFT | SS_NOPREFIX, IdVersion, TextLeft,
                16 + 2 * LineHeight, TextWidth, LineHeight);
    // The links show the address; what they open is the box's setting, never
    // the control's text.
    MakeControl(LinkClass, "<a>" + FBox.Email() + "</a>", WS_TABSTOP, IdEmail, TextLeft,
                24 + 3 * LineHeight, TextWidth, LineHeight);
    // The links start from 24 rather than 16, 8 pixels further from the text rows: this one lies
    // at 24 + 4 * 18 = 96.
    MakeControl(LinkClass, "<a>" + FBox.WebSite() + "</a>", WS_TABSTOP, IdWebSite, TextLeft,
                24 + 4 * LineHeight, TextWidth, LineHeight);
    MakeControl("BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, (ClientWidth - 80) / 2,
                ClientHeight - 25 - 12, 80, 25);
  }

  void CenterOver(HWND Owner) {
    RECT area{};
    // With no visible owner, as when the main window is hidden, the box is centred in the screen's
    // work area.
    if (!Owner || !IsWindowVisible(Owner) || !GetWindowRect(Owner, &area))
      SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    const RECT centered = CenteredIn(area, Handle());
    SetWindowPos(Handle(), nullptr, centered.left, centered.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void LinkNotified(const NMHDR& Header) {
    // A link reports a mouse click or the Enter key with these codes; its other notifications are
    // ignored.
    if (Header.code != NM_CLICK && Header.code != NM_RETURN) return;
    if (Header.idFrom == IdEmail)
      AboutBoxShellOpen()("mailto:" + FBox.Email());
    else if (Header.idFrom == IdWebSite)
      AboutBoxShellOpen()(FBox.WebSite());
  }

  const TacQuickAboutBox& FBox;
  TWindowHandle FWindow;
  bool FClosed = false;
};

}  // namespace

TShellOpen& AboutBoxShellOpen() {
  static TShellOpen open = OpenWithTheSystem;
  return open;
}

void TacQuickAboutBox::Execute() {
  HWND owner = Application->MainWindow();
  TAboutWindow window(*this, owner);
  // Enabled again before the box goes, so that the owner is activated.
  TDisabledWindow disabledOwner(owner);
  window.Show();
  MSG message;
  // The null window in GetMessageA takes messages for all of the thread's windows, so the others
  // go on painting and getting their timers while the box is open.
  while (!window.Closed()) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) {
      // The application is ending: its own loop must see the quit too.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // On an error the message holds nothing to dispatch, so the box closes.
    if (got == -1) return;
    // A message used here for Tab, Enter or Esc has been handled and must not be dispatched a
    // second time.
    if (!IsDialogMessageA(window.Handle(), &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
}
