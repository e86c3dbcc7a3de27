// The about box: a modal window with the program's caption, its product, maker
// and version, its icon and two contact links, and an OK button.
#pragma once

#include "Classes.h"

#include <windows.h>

#include <functional>
#include <string>

// How the about box opens a link (ShellExecuteA "open"), unless a test has put
// another function in its place.
using TShellOpen = std::function<void(const std::string& Target)>;
TShellOpen& AboutBoxShellOpen();

class TacQuickAboutBox : public TComponent {
public:
  explicit TacQuickAboutBox(TComponent* AOwner) : TComponent(AOwner) {}

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value) { FCaption = Value; }
  const std::string& ProductName() const { return FProductName; }
  void SetProductName(const std::string& Value) { FProductName = Value; }
  const std::string& Maker() const { return FMaker; }
  void SetMaker(const std::string& Value) { FMaker = Value; }
  // Shown after "Version ".
  const std::string& Version() const { return FVersion; }
  void SetVersion(const std::string& Value) { FVersion = Value; }
  // The icon stays its owner's: it must outlive every Execute.
  HICON Icon() const { return FIcon; }
  void SetIcon(HICON Value) { FIcon = Value; }
  // Opened as "mailto:" and the address.
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& Value) { FEmail = Value; }
  const std::string& WebSite() const { return FWebSite; }
  void SetWebSite(const std::string& Value) { FWebSite = Value; }

  // Shows the box over the main window, which is disabled until the box is
  // closed (OK, Esc, Enter or its close button); returns then, the box gone.
  void Execute();

private:
  std::string FCaption;
  std::string FProductName;
  std::string FMaker;
  std::string FVersion;
  HICON FIcon = nullptr;
  std::string FEmail;
  std::string FWebSite;
};
