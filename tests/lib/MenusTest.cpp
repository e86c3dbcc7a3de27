/*
 * Checks popup menus against the state Windows keeps for them: order, texts, separators, graying
 * and the default item. The tracking tests open a real menu, which blocks until it closes, so the
 * action that chooses or dismisses is set up beforehand and runs from a timer inside the menu's
 * own loop. They need a window to own the menu, and a small one is made for them.
 */
#include "lib/Menus.h"

#include "MenuDriver.h"
#include "lib/WindowBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string MenuText(HMENU Menu, UINT Command) {
  // Stays empty when no item has the command, so a failed lookup shows up as a wrong text.
  char text[64] = {};
  GetMenuStringA(Menu, Command, text, sizeof text, MF_BYCOMMAND);
  return text;
}

// A bare window that leaves all its messages to default handling. It owns the tracked menu and is
// where the key presses are posted.
class TOwnerWindow : public TWindowTarget {
public:
  TOwnerWindow() {
    // The class has to be registered before a window can be made from it. This runs for each
    // object, so a repeated registration has to be acceptable.
    RegisterBoundClass("HushvaleMenuTestOwner");
    FWindow = CreateBoundWindow(*this, TWindowSpec{"HushvaleMenuTestOwner", "", WS_POPUP});
  }
  HWND Handle() const { return FWindow.get(); }
  void WndProc(TMessage& Message) override { DefaultHandler(Message); }

private:
  TWindowHandle FWindow;
};

TEST(PopupMenuTest, AppendsItemsInOrderWithSeparatorsForDashes) {
  TComponent owner(nullptr);
  auto* menu = New<TPopupMenu>(&owner);
  TMenuItem* sound = menu->Add("Sound ON");
  TMenuItem* line = menu->Add("-");
  TMenuItem* exit = menu->Add("E&xit");
  ASSERT_EQ(GetMenuItemCount(menu->Handle()), 3);
  EXPECT_EQ(GetMenuItemID(menu->Handle(), 0), sound->Command());
  EXPECT_EQ(GetMenuItemID(menu->Handle(), 2), exit->Command());
  EXPECT_EQ(MenuText(menu->Handle(), sound->Command()), "Sound ON");
  EXPECT_EQ(MenuText(menu->Handle(), exit->Command()), "E&xit");
  // A separator has a command of its own too, which allows it to be looked up like the other
  // items.
  EXPECT_TRUE(GetMenuState(menu->Handle(), line->Command(), MF_BYCOMMAND) & MF_SEPARATOR);
  EXPECT_FALSE(GetMenuState(menu->Handle(), exit->Command(), MF_BYCOMMAND) & MF_SEPARATOR);
}

TEST(PopupMenuTest, CommandsDifferAcrossMenus) {
  TComponent owner(nullptr);
  auto* first = New<TPopupMenu>(&owner);
  auto* second = New<TPopupMenu>(&owner);
  // Both items are the first of their menus and have the same text, so only numbering shared
  // between menus keeps them apart.
  EXPECT_NE(first->Add("a")->Command(), second->Add("a")->Command());
}

TEST(PopupMenuTest, DisabledItemIsGrayedAndEnabledAgain) {
  TComponent owner(nullptr);
  auto* menu = New<TPopupMenu>(&owner);
  TMenuItem* item = menu->Add("&Restore Main Form");
  item->SetEnabled(false);
  EXPECT_FALSE(item->Enabled());
  EXPECT_TRUE(GetMenuState(menu->Handle(), item->Command(), MF_BYCOMMAND) & MF_GRAYED);
  item->SetEnabled(true);
  // Both bits are tested together, so a leftover of either one fails.
  EXPECT_FALSE(GetMenuState(menu->Handle(), item->Command(), MF_BYCOMMAND) &
               (MF_GRAYED | MF_DISABLED));
}

TEST(PopupMenuTest, OneDefaultItemAtATime) {
  TComponent owner(nullptr);
  auto* menu = New<TPopupMenu>(&owner);
  TMenuItem* first = menu->Add("first");
  TMenuItem* second = menu->Add("second");
  first->SetDefault(true);
  EXPECT_EQ(GetMenuDefaultItem(menu->Handle(), FALSE, 0), first->Command());
  second->SetDefault(true);
  EXPECT_EQ(GetMenuDefaultItem(menu->Handle(), FALSE, 0), second->Command());
  EXPECT_FALSE(first->Default());
  EXPECT_TRUE(second->Default());
  // The first item has already lost its place, so clearing it again must not take the default from
  // the second.
  first->SetDefault(false);
  EXPECT_EQ(GetMenuDefaultItem(menu->Handle(), FALSE, 0), second->Command());
  second->SetDefault(false);
  // The system returns -1 when the menu has no default item.
  EXPECT_EQ(GetMenuDefaultItem(menu->Handle(), FALSE, 0), static_cast<UINT>(-1));
}

TEST(PopupMenuTest, ClickRaisesOnClickWithTheItemAsSender) {
  TComponent owner(nullptr);
  auto* menu = New<TPopupMenu>(&owner);
  TMenuItem* item = menu->Add("Sound OFF");
  std::vector<TObject*> senders;
  item->SetOnClick([&](TObject* Sender) { senders.push_back(Sender); });
  // Click runs the handler directly; no menu needs to be open.
  item->Click();
  EXPECT_EQ(senders, std::vector<TObject*>{item});
}

TEST(PopupMenuTest, TrackReturnsTheChosenItemWithoutClickingIt) {
  TOwnerWindow window;
  TComponent owner(nullptr);
  auto* menu = New<TPopupMenu>(&owner);
  TMenuItem* item = menu->Add("Turn Monitor Off");
  menu->Add("E&xit");
  int clicks = 0;
  item->SetOnClick([&](TObject*) { ++clicks; });
  // Has to come before Track, which doesn't return until the menu closes. The down key then
  // highlights the first item and the return key chooses it.
  WhenMenuOpens([&] { ChooseFirstItem(window.Handle()); });
  EXPECT_EQ(menu->Track(10, 10, window.Handle()), item);
  // Track only names the choice; raising the click is left to the caller.
  EXPECT_EQ(clicks, 0);
}

TEST(PopupMenuTest, TrackReturnsNothingWhenTheMenuIsDismissed) {
  TOwnerWindow window;
  TComponent owner(nullptr);
  auto* menu = New<TPopupMenu>(&owner);
  menu->Add("Sound ON");
  // Closing the menu from within leaves nothing chosen, and Track then returns null.
  WhenMenuOpens([] { EndMenu(); });
  EXPECT_EQ(menu->Track(10, 10, window.Handle()), nullptr);
}

}  // namespace
