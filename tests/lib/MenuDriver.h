// Acts on a popup menu while its modal loop runs: the action is run from a
// thread timer, whose message the menu loop dispatches.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

inline std::function<void()>& PendingMenuAction() {
  static std::function<void()> action;
  return action;
}

inline void CALLBACK RunPendingMenuAction(HWND, UINT, UINT_PTR Timer, DWORD) {
  KillTimer(nullptr, Timer);
  auto action = std::move(PendingMenuAction());
  PendingMenuAction() = nullptr;
  if (action) action();
}

// Runs Action once the next menu is open.
inline void WhenMenuOpens(std::function<void()> Action) {
  PendingMenuAction() = std::move(Action);
  SetTimer(nullptr, 0, 20, RunPendingMenuAction);
}

// Chooses the first item of the open menu from the keyboard, as a user would.
inline void ChooseFirstItem(HWND Owner) {
  PostMessageA(Owner, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageA(Owner, WM_KEYDOWN, VK_RETURN, 0);
}

// Chooses the item of Menu with this command from the keyboard: down the
// items to it, over the separators, then Enter. A command that Menu does not
// hold closes the menu with nothing chosen.
inline void ChooseItem(HWND Owner, HMENU Menu, UINT Command) {
  int steps = 0;
  for (int i = 0; i < GetMenuItemCount(Menu); ++i) {
    if (GetMenuState(Menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) continue;
    ++steps;
    if (GetMenuItemID(Menu, i) != Command) continue;
    for (int step = 0; step < steps; ++step) PostMessageA(Owner, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(Owner, WM_KEYDOWN, VK_RETURN, 0);
    return;
  }
  EndMenu();
}
