#include "TrayIcon.h"

#include "Application.h"
#include "Controls.h"
#include "ShellNotify.h"

#include <algorithm>
#include <cstddef>

namespace {

// One icon per window: its window and this number name it to the shell.
const UINT IconId = 1;

const UINT AddRetryInterval = 3000;

// Sent to every top-level window when a new taskbar has started (the old one
// ended and took all icons with it); 0 when it could not be registered.
UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}

// Balloons came with the NT family's version 5.
bool BalloonsSupported() {
  const DWORD version = GetVersion();
  const bool ntFamily = (version & 0x80000000u) == 0;
  return ntFamily && LOBYTE(LOWORD(version)) >= 5;
}

template <std::size_t N>
void CopyText(char (&Target)[N], const std::string& Text) {
  const std::size_t length = std::min(Text.size(), N - 1);
  Text.copy(Target, length);
  Target[length] = '\0';
}

DWORD BalloonFlags(const TacWin2kInfoBalloon& Balloon) {
  DWORD flags = NIIF_NONE;
  switch (Balloon.Icon()) {
    case TBalloonIcon::iiNone:
      flags = NIIF_NONE;
      break;
    case TBalloonIcon::iiInfo:
      flags = NIIF_INFO;
      break;
    case TBalloonIcon::iiWarning:
      flags = NIIF_WARNING;
      break;
    case TBalloonIcon::iiError:
      flags = NIIF_ERROR;
      break;
  }
  if (Balloon.NoSound()) flags |= NIIF_NOSOUND;
  return flags;
}

bool MainWindowHidden() { return !IsWindowVisible(Application->MainWindow()); }

void HideMainWindow() { ShowWindow(Application->MainWindow(), SW_HIDE); }

}  // namespace

TacTrayIcon::TacTrayIcon(TComponent* AOwner)
    : TacHandleComponent(AOwner),
      FIcon(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION))) {
  if (!SendIconData(NIM_ADD, false)) StartAddRetries();
  Application->AddMinimizeHandler(this, [this](TObject*) {
    if (FOptions & oMinimizeToTray) HideMainWindow();
  });
}

TacTrayIcon::~TacTrayIcon() {
  Application->RemoveMinimizeHandler(this);
  KillTimer(Handle(), AddRetryTimer);
  SendIconData(NIM_DELETE, false);
}

void TacTrayIcon::SetHint(const std::string& Value) {
  FHint = Value;
  SendIconData(NIM_MODIFY, false);
}

void TacTrayIcon::SetIcon(HICON Value) {
  FIcon = Value;
  SendIconData(NIM_MODIFY, false);
}

void TacTrayIcon::SetPopupMenuRestoreItem(TMenuItem* Value) {
  FRestoreItem = Value;
  if (FRestoreItem) FRestoreItem->SetDefault(true);
}

void TacTrayIcon::SetStartMinimized(bool Value) {
  FStartMinimized = Value;
  if (!Value) return;
  Application->SetShowMainForm(false);
  // The form may have shown its window already; the flag alone would leave it.
  auto* form = dynamic_cast<TWinControl*>(Owner());
  if (form && form->HandleAllocated()) ShowWindow(form->Handle(), SW_HIDE);
  if (Application->MainWindow()) HideMainWindow();
}

void TacTrayIcon::ShowBalloon() { SendIconData(NIM_MODIFY, true); }

void TacTrayIcon::WndProc(TMessage& Message) {
  const UINT taskbarCreated = TaskbarCreatedMessage();
  if (Message.Msg == CallbackMessage) {
    IconMouse(LOWORD(Message.LParam));
  } else if (taskbarCreated != 0 && Message.Msg == taskbarCreated) {
    // The stored balloon text goes with an icon added anew, so a notice that
    // the old taskbar may never have shown is shown now. The shell sends this
    // on a display change too, when it still has the icon and refuses to add
    // it: that icon is only brought up to date, since its balloon was shown
    // long ago.
    if (!SendIconData(NIM_ADD, true) && !SendIconData(NIM_MODIFY, false)) StartAddRetries();
  } else if (Message.Msg == WM_TIMER && Message.WParam == AddRetryTimer) {
    RetryAdd();
  } else {
    TacHandleComponent::WndProc(Message);
  }
}

NOTIFYICONDATAA TacTrayIcon::IconData(bool WithBalloon) const {
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = Handle();
  data.uID = IconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = CallbackMessage;
  data.hIcon = FIcon;
  CopyText(data.szTip, FHint);
  if (WithBalloon && FBalloon.Enabled() && BalloonsSupported()) {
    data.uFlags |= NIF_INFO;
    CopyText(data.szInfo, FBalloon.Text());
    CopyText(data.szInfoTitle, FBalloon.Title());
    data.uTimeout = FBalloon.Timeout();
    data.dwInfoFlags = BalloonFlags(FBalloon);
  }
  return data;
}

bool TacTrayIcon::SendIconData(DWORD Message, bool WithBalloon) {
  NOTIFYICONDATAA data = IconData(WithBalloon);
  return ShellNotifyIcon()(Message, &data) != FALSE;
}

void TacTrayIcon::StartAddRetries() {
  FAddRetriesLeft = AddRetries;
  SetTimer(Handle(), AddRetryTimer, AddRetryInterval, nullptr);
}

void TacTrayIcon::RetryAdd() {
  if (FAddRetriesLeft > 0) {
    --FAddRetriesLeft;
    // With the balloon: the start-up notice given while the taskbar was not
    // ready is shown once it takes the icon.
    if (SendIconData(NIM_ADD, true)) FAddRetriesLeft = 0;
  }
  if (FAddRetriesLeft == 0) KillTimer(Handle(), AddRetryTimer);
}

void TacTrayIcon::IconMouse(UINT MouseMessage) {
  if (MouseMessage == WM_RBUTTONUP)
    ShowPopupMenu();
  else if (MouseMessage == WM_LBUTTONDBLCLK && (FOptions & oDblClickRestore))
    ToggleMainWindow();
}

void TacTrayIcon::ShowPopupMenu() {
  if (!FPopupMenu) return;
  if (FRestoreItem) FRestoreItem->SetEnabled(MainWindowHidden());
  POINT at{};
  GetCursorPos(&at);
  // Unless its owner is the foreground window, the menu would not close when
  // the user clicks elsewhere.
  SetForegroundWindow(Handle());
  TMenuItem* chosen = FPopupMenu->Track(at.x, at.y, Handle());
  // Completes the switch of the foreground window, without which the next
  // menu opened from the icon would close at once.
  PostMessageA(Handle(), WM_NULL, 0, 0);
  if (chosen) RunMenuItem(*chosen);
}

void TacTrayIcon::ToggleMainWindow() {
  if (!MainWindowHidden())
    HideMainWindow();
  else if (FRestoreItem)
    RunMenuItem(*FRestoreItem);
  else
    Application->RestoreMainWindow();
}

void TacTrayIcon::RunMenuItem(TMenuItem& Item) {
  Item.Click();
  if (&Item == FRestoreItem) Application->RestoreMainWindow();
}
