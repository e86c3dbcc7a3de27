// Menus: the popup menu of the tray icon and the menu bar of a form, with
// their items and the items' submenus, each on a menu handle.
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

class TMenuItem;

// The items of one menu handle, in their order. The handle is the menu's
// own or, for a submenu, its item's: the system destroys a submenu with the
// menu it hangs in.
class TMenuItems {
public:
  explicit TMenuItems(HMENU Handle) : FHandle(Handle) {}
  TMenuItems(const TMenuItems&) = delete;
  TMenuItems& operator=(const TMenuItems&) = delete;
  ~TMenuItems();

  HMENU Handle() const { return FHandle; }
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return FItems; }

  // Appends an item; the caption "-" makes a separator line and "&" marks the
  // access key.
  TMenuItem* Add(const std::string& Caption);

  // The item with this command, in these items or in their submenus.
  TMenuItem* FindItem(UINT Command) const;

  // Marks Item, one of these, as the default and takes the mark from the
  // others; nullptr leaves none.
  void MarkDefault(TMenuItem* Item);

private:
  HMENU FHandle;
  std::vector<std::unique_ptr<TMenuItem>> FItems;
};

class TMenuItem : public TObject {
public:
  const std::string& Caption() const { return FCaption; }
  // The item's identifier in its menu and in the commands it sends; unique in
  // the process.
  UINT Command() const { return FCommand; }

  // A help text kept with the item.
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }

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

  // Appends an item to this item's submenu, which is made with its first item.
  TMenuItem* Add(const std::string& Caption);
  // The submenu's items; nullptr while it has none.
  const TMenuItems* SubItems() const { return FSubItems.get(); }

private:
  friend class TMenuItems;
  TMenuItem(TMenuItems& Container, std::string Caption, UINT Command);

  TMenuItems& FContainer;
  std::string FCaption;
  UINT FCommand;
  std::string FHint;
  bool FEnabled = true;
  bool FDefault = false;
  TNotifyEvent FOnClick;
  std::unique_ptr<TMenuItems> FSubItems;
};

// A menu and its items, destroyed with the component.
class TMenu : public TComponent {
public:
  HMENU Handle() const { return FHandle.get(); }

  TMenuItem* Add(const std::string& Caption) { return FItems.Add(Caption); }
  const TMenuItems& Items() const { return FItems; }

  // The item that sends this command, at any depth.
  TMenuItem* FindItem(UINT Command) const { return FItems.FindItem(Command); }

protected:
  TMenu(TComponent* AOwner, TMenuHandle Handle);

private:
  TMenuHandle FHandle;
  TMenuItems FItems;
};

class TPopupMenu : public TMenu {
public:
  explicit TPopupMenu(TComponent* AOwner);

  // Shows the menu at a screen point and returns once it is closed: the item
  // chosen, not yet clicked, or nullptr when the menu was dismissed.
  TMenuItem* Track(int X, int Y, HWND Owner);
};

// A form's menu bar: its top items open the submenus. The form that shows it
// takes it off its window before the window goes, so that the menu is
// destroyed only here.
class TMainMenu : public TMenu {
public:
  explicit TMainMenu(TComponent* AOwner);
};
