// Popup menus and their items, on a menu handle of their own.
#pragma once

#include "Classes.h"

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

struct TMenuDeleter {
  void operator()(HMENU Menu) const {
    if (Menu) DestroyMenu(Menu);
  }
};
using TMenuHandle = std::unique_ptr<std::remove_pointer_t<HMENU>, TMenuDeleter>;

class TPopupMenu;

class TMenuItem : public TObject {
public:
  const std::string& Caption() const { return FCaption; }
  // The item's identifier in its menu and in the commands it sends.
  UINT Command() const { return FCommand; }

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);

  // A menu has at most one default item, shown in bold; making one the default
  // takes the mark from any other.
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);

  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

  // Raises OnClick with the item as its sender.
  void Click() { Raise(FOnClick, this); }

private:
  friend class TPopupMenu;
  TMenuItem(TPopupMenu& Menu, std::string Caption, UINT Command);

  TPopupMenu& FMenu;
  std::string FCaption;
  UINT FCommand;
  bool FEnabled = true;
  bool FDefault = false;
  TNotifyEvent FOnClick;
};

class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TComponent* AOwner);

  HMENU Handle() const { return FHandle.get(); }

  // Appends an item that the menu owns; the caption "-" makes a separator line
  // and "&" marks the access key.
  TMenuItem* Add(const std::string& Caption);

  // Shows the menu at a screen point and returns once it is closed: the item
  // chosen, not yet clicked, or nullptr when the menu was dismissed.
  TMenuItem* Track(int X, int Y, HWND Owner);

private:
  friend class TMenuItem;
  void MarkDefault(TMenuItem* Item);

  TMenuHandle FHandle;
  std::vector<std::unique_ptr<TMenuItem>> FItems;
};
