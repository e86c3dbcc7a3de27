#include "Menus.h"

#include "SysUtils.h"

#include <utility>

namespace {
// Identifiers are unique in the process, so that commands of different menus
// sent to one window never collide; menus are made on the main thread only.
UINT NextCommand = 1;

TMenuHandle MakeMenu(HMENU Menu, const char* Kind) {
  if (!Menu) throw Exception::CreateFmt("Cannot create %s, system error %lu", Kind, GetLastError());
  return TMenuHandle(Menu);
}
}  // namespace

TMenuItems::~TMenuItems() = default;

TMenuItem* TMenuItems::Add(const std::string& Caption) {
  const UINT command = NextCommand++;
  const bool separator = Caption == "-";
  if (!AppendMenuA(FHandle, separator ? MF_SEPARATOR : MF_STRING, command,
                   separator ? nullptr : Caption.c_str()))
    throw Exception::CreateFmt("Cannot add menu item %s, system error %lu", Caption.c_str(),
                               GetLastError());
  FItems.emplace_back(new TMenuItem(*this, Caption, command));
  return FItems.back().get();
}

TMenuItem* TMenuItems::FindItem(UINT Command) const {
  for (const auto& item : FItems) {
    if (item->Command() == Command) return item.get();
    if (item->SubItems())
      if (TMenuItem* found = item->SubItems()->FindItem(Command)) return found;
  }
  return nullptr;
}

void TMenuItems::MarkDefault(TMenuItem* Item) {
  for (const auto& item : FItems) item->FDefault = item.get() == Item;
  SetMenuDefaultItem(FHandle, Item ? Item->Command() : static_cast<UINT>(-1), FALSE);
}

TMenuItem::TMenuItem(TMenuItems& Container, std::string Caption, UINT Command)
    : FContainer(Container), FCaption(std::move(Caption)), FCommand(Command) {}

void TMenuItem::SetEnabled(bool Value) {
  FEnabled = Value;
  EnableMenuItem(FContainer.Handle(), FCommand, MF_BYCOMMAND | (Value ? MF_ENABLED : MF_GRAYED));
}

void TMenuItem::SetDefault(bool Value) {
  if (Value)
    FContainer.MarkDefault(this);
  else if (FDefault)
    FContainer.MarkDefault(nullptr);
}

TMenuItem* TMenuItem::Add(const std::string& Caption) {
  if (!FSubItems) {
    TMenuHandle submenu = MakeMenu(CreatePopupMenu(), "submenu");
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_SUBMENU;
    info.hSubMenu = submenu.get();
    if (!SetMenuItemInfoA(FContainer.Handle(), FCommand, FALSE, &info))
      throw Exception::CreateFmt("Cannot add a submenu to %s, system error %lu", FCaption.c_str(),
                                 GetLastError());
    // From here on the menu it hangs in destroys it.
    FSubItems = std::make_unique<TMenuItems>(submenu.release());
  }
  return FSubItems->Add(Caption);
}

TMenu::TMenu(TComponent* AOwner, TMenuHandle Handle)
    : TComponent(AOwner), FHandle(std::move(Handle)), FItems(FHandle.get()) {}

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TMenu(AOwner, MakeMenu(CreatePopupMenu(), "popup menu")) {}

TMenuItem* TPopupMenu::Track(int X, int Y, HWND Owner) {
  // The choice comes back as the result rather than as WM_COMMAND, so the
  // caller decides what else happens around the item's click.
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(
      Handle(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, X, Y, 0, Owner, nullptr));
  return chosen == 0 ? nullptr : FindItem(chosen);
}

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner, MakeMenu(CreateMenu(), "menu bar")) {}
