#include "Menus.h"

#include "SysUtils.h"

namespace {
// Identifiers are unique in the process, so that commands of different menus
// sent to one window never collide; menus are made on the main thread only.
UINT NextCommand = 1;
}  // namespace

TMenuItem::TMenuItem(TPopupMenu& Menu, std::string Caption, UINT Command)
    : FMenu(Menu), FCaption(std::move(Caption)), FCommand(Command) {}

void TMenuItem::SetEnabled(bool Value) {
  FEnabled = Value;
  EnableMenuItem(FMenu.Handle(), FCommand, MF_BYCOMMAND | (Value ? MF_ENABLED : MF_GRAYED));
}

void TMenuItem::SetDefault(bool Value) {
  if (Value)
    FMenu.MarkDefault(this);
  else if (FDefault)
    FMenu.MarkDefault(nullptr);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FHandle(CreatePopupMenu()) {
  if (!FHandle)
    throw Exception::CreateFmt("Cannot create popup menu, system error %lu", GetLastError());
}

TMenuItem* TPopupMenu::Add(const std::string& Caption) {
  const UINT command = NextCommand++;
  const bool separator = Caption == "-";
  if (!AppendMenuA(Handle(), separator ? MF_SEPARATOR : MF_STRING, command,
                   separator ? nullptr : Caption.c_str()))
    throw Exception::CreateFmt("Cannot add menu item %s, system error %lu", Caption.c_str(),
                               GetLastError());
  FItems.emplace_back(new TMenuItem(*this, Caption, command));
  return FItems.back().get();
}

TMenuItem* TPopupMenu::Track(int X, int Y, HWND Owner) {
  // The choice comes back as the result rather than as WM_COMMAND, so the
  // caller decides what else happens around the item's click.
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(
      Handle(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, X, Y, 0, Owner, nullptr));
  if (chosen == 0) return nullptr;
  for (const auto& item : FItems)
    if (item->Command() == chosen) return item.get();
  return nullptr;
}

void TPopupMenu::MarkDefault(TMenuItem* Item) {
  for (const auto& item : FItems) item->FDefault = item.get() == Item;
  SetMenuDefaultItem(Handle(), Item ? Item->Command() : static_cast<UINT>(-1), FALSE);
}
