#include "Forms.h"

#include "ActiveForm.h"
#include "Application.h"

#include <cstddef>

namespace {
const char* const FormClass = "HushvaleForm";
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {}

TForm::~TForm() {
  // A window destroys the menu it shows; the menu is its component's to destroy.
  if (HandleAllocated()) ::SetMenu(Handle(), nullptr);
}

void TForm::AfterConstruction() {
  TWinControl::AfterConstruction();
  Handle();
  CreateComponents();
  // By index: a component may make others while it loads.
  for (std::size_t i = 0; i < Components().size(); ++i) Components()[i]->Loaded();
  try {
    Raise(FOnCreate, this);
  } catch (...) {
    Application->HandleException();
  }
}

void TForm::BeforeDestruction() {
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
  try {
    Raise(FOnDestroy, this);
  } catch (...) {
    Application->HandleException();
  }
  TWinControl::BeforeDestruction();
}

void TForm::SetMenu(TMainMenu* Value) {
  FMenu = Value;
  ::SetMenu(Handle(), FMenu ? FMenu->Handle() : nullptr);
}

void TForm::SetIcon(HICON Value) {
  FIcon = Value;
  SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Value));
  SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Value));
}

void TForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.ClassName = FormClass;
}

bool TForm::IsMainWindow() const {
  return HandleAllocated() && Application->MainWindow() == WindowHandle();
}

void TForm::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_ACTIVATE:
      WMActivate(Message);
      break;
    case WM_SYSCOMMAND:
      WMSysCommand(Message);
      break;
    case WM_CLOSE:
      WMClose();
      break;
    case WM_SHOWWINDOW:
      WMShowWindow(Message);
      break;
    case WM_NEXTDLGCTL:
      WMNextDlgCtl(Message);
      break;
    case WM_COMMAND:
      // From the menu bar or an accelerator: no control's window in LParam.
      if (Message.LParam == 0)
        MenuCommand(Message);
      else
        TWinControl::WndProc(Message);
      break;
    default:
      TWinControl::WndProc(Message);
  }
}

void TForm::WMActivate(TMessage& Message) {
  const HWND window = WindowHandle();
  FormActivationChanged(window, LOWORD(Message.WParam) != WA_INACTIVE);
  if (LOWORD(Message.WParam) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) FLastFocus = focus;
    DefaultHandler(Message);
    return;
  }
  // The system gives the focus to the window itself; the control that had it
  // when the window was left gets it back.
  DefaultHandler(Message);
  if (FLastFocus && IsWindow(FLastFocus) && IsChild(window, FLastFocus)) ::SetFocus(FLastFocus);
  Raise(FOnActivate, this);
}

void TForm::WMSysCommand(TMessage& Message) {
  switch (Message.WParam & 0xFFF0) {
    case SC_MINIMIZE:
      // The application minimizes its main window and tells whoever listens,
      // such as a tray icon that hides it.
      if (IsMainWindow()) {
        Application->Minimize();
        return;
      }
      break;
    default:
      break;
  }
  DefaultHandler(Message);
}

void TForm::WMClose() {
  if (IsMainWindow())
    Application->Terminate();
  else
    ShowWindow(WindowHandle(), SW_HIDE);
}

void TForm::WMShowWindow(TMessage& Message) {
  if (Message.WParam && !FShownBefore) {
    FShownBefore = true;
    if (FPosition == TPosition::poScreenCenter) CenterOnScreen();
  }
  DefaultHandler(Message);
}

void TForm::CenterOnScreen() {
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const RECT centered = CenteredIn(work, WindowHandle());
  SetBounds(centered.left, centered.top, centered.right - centered.left,
            centered.bottom - centered.top);
}

// The dialog manager moves the focus by this message: to the window in WParam
// when LParam is set, else to the next (WParam 0) or previous tab stop. From a
// label it moves on to the control that the label names.
void TForm::WMNextDlgCtl(TMessage& Message) {
  const HWND window = WindowHandle();
  HWND target = nullptr;
  if (Message.LParam) {
    target = reinterpret_cast<HWND>(Message.WParam);
  } else {
    const HWND focus = GetFocus();
    const bool fromChild = focus && IsChild(window, focus);
    if (TWinControl* control = fromChild ? FindChildControl(focus) : nullptr)
      if (TWinControl* named = control->AccessKeyTarget(); named && !Message.WParam) {
        named->SetFocus();
        return;
      }
    target = GetNextDlgTabItem(window, fromChild ? focus : nullptr, Message.WParam != 0);
  }
  if (target) ::SetFocus(target);
}

void TForm::MenuCommand(TMessage& Message) {
  TMenuItem* item = FMenu ? FMenu->FindItem(LOWORD(Message.WParam)) : nullptr;
  if (item)
    item->Click();
  else
    DefaultHandler(Message);
}
