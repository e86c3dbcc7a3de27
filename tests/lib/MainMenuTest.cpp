/*
 * Builds a main menu with two submenus on a form and inspects it through the system's own menu
 * functions. Clicks are imitated by sending the form the command message a chosen item causes,
 * which has to find its way from the form through the menu to the item's handler. Failing handlers
 * end up in the report catcher. A separate test gives the menu another owner, to show that it
 * survives the form it was shown on.
 */
#include "lib/Forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTesting.h"
#include "lib/Menus.h"
#include "lib/SysUtils.h"

namespace {

struct TMenuEntry {
  std::string Text;
  bool Separator;
  HMENU SubMenu;
  UINT Id;
};

// The item at Position as the system keeps it, read in this process.
TMenuEntry ReadEntry(HMENU Menu, int Position) {
  // Filled with zeros, so an entry without text, such as a separator, gives an empty string.
  char text[64] = {};
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_ID;
  info.dwTypeData = text;
  // Tells the system how much room the buffer has; longer texts are cut to fit.
  info.cch = sizeof text;
  EXPECT_TRUE(GetMenuItemInfoA(Menu, static_cast<UINT>(Position), TRUE, &info));
  return {text, (info.fType & MFT_SEPARATOR) != 0, info.hSubMenu, info.wID};
}

class MainMenuTest : public ::testing::Test {
protected:
  MainMenuTest() {
    Form = New<TForm>(nullptr);
    Menu = New<TMainMenu>(Form);
    File = Menu->Add("&File");
    // The separator comes first and so takes position 0 in the submenu, which puts Exit at
    // position 1.
    File->Add("-");
    Exit = File->Add("E&xit");
    Exit->SetHint("Exit this application");
    Sound = Menu->Add("&Sound");
    SoundOn = Sound->Add("&Sound ON");
    SoundOff = Sound->Add("Sound &OFF");
    Form->SetMenu(Menu);
  }
  // The menu is owned by the form and goes with it. Members are destroyed only after this body, so
  // Catcher still takes what is reported during Free.
  ~MainMenuTest() override { Free(Form); }

  void Command(const TMenuItem& Item) {
    // A high word of 0 and a null last parameter mark the command as coming from a menu and not
    // from a control.
    SendMessageA(Form->Handle(), WM_COMMAND, MAKEWPARAM(Item.Command(), 0), 0);
  }

  TReportCatcher Catcher;
  TForm* Form;
  TMainMenu* Menu;
  TMenuItem* File;
  TMenuItem* Exit;
  TMenuItem* Sound;
  TMenuItem* SoundOn;
  TMenuItem* SoundOff;
};

TEST_F(MainMenuTest, TheWindowShowsTheMenuBarWithItsSubmenus) {
  const HMENU bar = GetMenu(Form->Handle());
  ASSERT_EQ(bar, Menu->Handle());
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  const TMenuEntry file = ReadEntry(bar, 0);
  const TMenuEntry sound = ReadEntry(bar, 1);
  EXPECT_EQ(file.Text, "&File");
  EXPECT_EQ(sound.Text, "&Sound");
  // These must hold before going on, because the later checks read entries out of both submenus.
  ASSERT_NE(file.SubMenu, nullptr);
  ASSERT_NE(sound.SubMenu, nullptr);
  EXPECT_NE(file.SubMenu, sound.SubMenu);

  ASSERT_EQ(GetMenuItemCount(file.SubMenu), 2);
  EXPECT_TRUE(ReadEntry(file.SubMenu, 0).Separator);
  const TMenuEntry exit = ReadEntry(file.SubMenu, 1);
  EXPECT_FALSE(exit.Separator);
  EXPECT_EQ(exit.Text, "E&xit");
  EXPECT_EQ(exit.Id, Exit->Command());
  EXPECT_EQ(exit.SubMenu, nullptr);

  ASSERT_EQ(GetMenuItemCount(sound.SubMenu), 2);
  EXPECT_EQ(ReadEntry(sound.SubMenu, 0).Text, "&Sound ON");
  EXPECT_EQ(ReadEntry(sound.SubMenu, 1).Text, "Sound &OFF");
  EXPECT_EQ(ReadEntry(sound.SubMenu, 1).Id, SoundOff->Command());
  EXPECT_EQ(Exit->Hint(), "Exit this application");
}

TEST_F(MainMenuTest, ACommandClicksItsItemAtAnyDepth) {
  std::vector<TObject*> clicked;
  for (TMenuItem* item : {Exit, SoundOn, SoundOff})
    item->SetOnClick([&](TObject* Sender) { clicked.push_back(Sender); });
  // The items are called in an order unlike that of the menu, so the list shows that each command
  // found its own item.
  Command(*SoundOff);
  Command(*Exit);
  EXPECT_EQ(clicked, (std::vector<TObject*>{SoundOff, Exit}));
  EXPECT_TRUE(Catcher.Reports.empty());
}

TEST_F(MainMenuTest, AFailingClickIsReportedAndTheMenuGoesOn) {
  int clicks = 0;
  SoundOn->SetOnClick([&](TObject*) {
    ++clicks;
    throw Exception("SetMasterMuteValue failure, multimedia system error #7");
  });
  Command(*SoundOn);
  // The second command shows that the handler stays bound and the form still passes commands on
  // after a failure.
  Command(*SoundOn);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Catcher.Reports,
            std::vector<std::string>(2, "SetMasterMuteValue failure, multimedia system error #7."));
}

TEST_F(MainMenuTest, DisablingASubmenuItemGraysIt) {
  SoundOff->SetEnabled(false);
  EXPECT_TRUE(
      GetMenuState(ReadEntry(Menu->Handle(), 1).SubMenu, SoundOff->Command(), MF_BYCOMMAND) &
      MF_GRAYED);
}

TEST(MainMenuLifetimeTest, TheMenuOutlivesTheWindowThatShowedIt) {
  // The menu belongs to this owner and not to the form, so freeing the form must take the menu off
  // the window first.
  TComponent owner(nullptr);
  auto* menu = New<TMainMenu>(&owner);
  menu->Add("&File")->Add("E&xit");
  auto* form = New<TForm>(nullptr);
  form->SetMenu(menu);
  Free(form);
  EXPECT_TRUE(IsMenu(menu->Handle())) << "a window destroys the menu it still shows";
}

}  // namespace
