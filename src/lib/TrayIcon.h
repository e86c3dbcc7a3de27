// The program's icon in the notification area: its hint, its popup menu with
// the item that restores the main window, hiding the main window to the icon,
// and the balloon shown at the icon.
#pragma once

#include "HandleComponent.h"
#include "Menus.h"
#include "Win2kInfoBalloon.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

enum TTrayIconOption : unsigned {
  // Minimizing the application hides the main window, leaving only the icon.
  oMinimizeToTray = 1u << 0,
  // A double click on the icon restores the hidden main window, or hides the
  // shown one.
  oDblClickRestore = 1u << 1,
};
using TTrayIconOptions = unsigned;

class TacTrayIcon : public TacHandleComponent {
public:
  // What the notification area sends the icon's window about mouse input on
  // the icon, the mouse message in the low word of lParam.
  static constexpr UINT CallbackMessage = WM_APP + 0x54;

  // A taskbar that is not ready yet (at log-on) refuses the icon: the icon's
  // window tries again on this timer, this many times.
  static constexpr UINT_PTR AddRetryTimer = 1;
  static constexpr unsigned AddRetries = 10;

  // The icon enters the notification area here and leaves it when destroyed.
  explicit TacTrayIcon(TComponent* AOwner);
  ~TacTrayIcon() override;

  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value);

  // The icon stays its owner's: it must outlive this component.
  HICON Icon() const { return FIcon; }
  void SetIcon(HICON Value);

  TTrayIconOptions Options() const { return FOptions; }
  void SetOptions(TTrayIconOptions Value) { FOptions = Value; }

  // The menu and its restore item must outlive the icon (made before it by the
  // same owner, they are freed after it).
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value) { FPopupMenu = Value; }

  // Made the menu's default item; enabled only while the main window is
  // hidden. Choosing it, or a double click, runs its OnClick and then shows
  // the main window.
  TMenuItem* PopupMenuRestoreItem() const { return FRestoreItem; }
  void SetPopupMenuRestoreItem(TMenuItem* Value);

  // Set, it keeps the application from showing its main window at start and
  // hides the window of the owning form and the main window.
  bool StartMinimized() const { return FStartMinimized; }
  void SetStartMinimized(bool Value);

  TacWin2kInfoBalloon& Win2kInfoBalloon() { return FBalloon; }
  const TacWin2kInfoBalloon& Win2kInfoBalloon() const { return FBalloon; }

  // Sends the icon's data again with the balloon's settings, so that the
  // balloon appears at the icon; whether the notification area takes it is
  // not looked at.
  void ShowBalloon();

  void WndProc(TMessage& Message) override;

private:
  NOTIFYICONDATAA IconData(bool WithBalloon) const;
  // Whether the notification area took the data.
  bool SendIconData(DWORD Message, bool WithBalloon);
  void StartAddRetries();
  void RetryAdd();

  void IconMouse(UINT MouseMessage);
  void ShowPopupMenu();
  void ToggleMainWindow();
  void RunMenuItem(TMenuItem& Item);

  std::string FHint;
  HICON FIcon;
  TTrayIconOptions FOptions = 0;
  TPopupMenu* FPopupMenu = nullptr;
  TMenuItem* FRestoreItem = nullptr;
  bool FStartMinimized = false;
  unsigned FAddRetriesLeft = 0;
  TacWin2kInfoBalloon FBalloon;
};
