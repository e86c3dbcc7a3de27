// The main window as its form resource lays it out: the window's own
// settings, then every component in the order it is made, each with its
// place, its settings and the handlers bound to its events.
#include "Mardune.h"

#include "HushvaleAbout.h"
#include "res/HushvaleResources.h"

namespace {

using std::placeholders::_1;

// No caller may destroy the handle it gets, since the window, the tray icon and the about box take
// theirs from here.
HICON ProgramIcon(int Size) {
  // Shared: the system keeps the icon for the program's life.
  return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_HUSHVALE),
                                       IMAGE_ICON, Size, Size, LR_SHARED));
}

// Bounds come first, so the control already has its place when it joins the form. The control is
// handed back, so that making and placing it fit in one expression that keeps its exact type.
template <class T>
T* Place(TForm* Form, T* Control, int Left, int Top, int Width, int Height) {
  Control->SetBounds(Left, Top, Width, Height);
  Control->SetParent(Form);
  return Control;
}

TLabel* MakeLabel(TForm* Form, int Left, int Top, int Width, int Height, const char* Caption,
                  TAlignment Alignment) {
  auto* label = Place(Form, New<TLabel>(Form), Left, Top, Width, Height);
  label->SetAlignment(Alignment);
  label->SetCaption(Caption);
  return label;
}

// A set time: changed by its arrows only, at noon until the settings load.
TrmTimeSpinEdit* MakeTimeEdit(TForm* Form, int Top, TNotifyEvent OnChange) {
  auto* edit = Place(Form, New<TrmTimeSpinEdit>(Form), 88, Top, 97, 21);
  const TTime noon = EncodeTime(12, 0, 0, 0);
  edit->SetShowSeconds(true);
  edit->SetEditorEnabled(false);
  edit->SetValue(noon);
  edit->SetMinValue(noon);
  edit->SetMaxValue(noon);
  // Bound last: the handlers enable Button1, which is still null while the editors are made, so
  // setting the noon values above must not reach them.
  edit->SetOnChange(std::move(OnChange));
  return edit;
}

// Items appear in the order of the calls. Without a handler the item gets an empty event, as the
// "-" separators do.
TMenuItem* MenuItem(TMenuItem* Menu, const char* Caption, const char* Hint = "",
                    TNotifyEvent OnClick = nullptr) {
  TMenuItem* item = Menu->Add(Caption);
  item->SetHint(Hint);
  item->SetOnClick(std::move(OnClick));
  return item;
}

}  // namespace

// The order of the steps matters: a component that another one takes, such as an editor for its
// label or the pop-up menu for the tray icon, must be made before it is handed over. The handlers
// are bound to this form's bare pointer, so none may be called once the form is gone.
void TForm1::CreateComponents() {
  SetCaption("Hushvale");
  // Only the size is fixed here; the current left and top are passed back unchanged, and the
  // centring on the next line is what places the window.
  SetBounds(Left(), Top(), 223, 488);
  SetPosition(TPosition::poScreenCenter);
  SetColor(clActiveBorder);
  TFont font;
  font.SetName("MS Sans Serif");
  font.SetHeight(11);
  font.SetColor(clWindowText);
  SetFont(font);
  SetIcon(ProgramIcon(GetSystemMetrics(SM_CXICON)));
  // FormCreate uses the time editors, the away timer, the tray icon, Label4 and Button1, all still
  // null at this point, so the create event must not run until this method has ended.
  SetOnCreate(std::bind(&TForm1::FormCreate, this, _1));
  SetOnActivate(std::bind(&TForm1::FormActivate, this, _1));
  SetOnDestroy(std::bind(&TForm1::FormDestroy, this, _1));

  rmClock1 = Place(this, New<TrmClock>(this), 32, 8, 157, 161);
  rmClock1->SetBorder(TClockBorder::cbNone);
  rmClock1->SetFaceColor(clSkyBlue);
  rmClock1->SetFaceSize(150);

  // The blanks stand only until ShowCurrentTime writes the time, on activation and at each tick of
  // Timer1.
  Label1 = MakeLabel(this, 64, 176, 89, 13, "  ", TAlignment::taCenter);
  // A copy, so that the bold style reaches this label alone and the form's font stays plain.
  TFont bold = font;
  bold.SetStyle(TFontStyle::fsBold);
  Label1->SetFont(bold);

  // Frames the clock and the time text: it reaches down to 197, while the clock ends at 8 + 161 =
  // 169 and the text at 176 + 13 = 189.
  Bevel1 = Place(this, New<TBevel>(this), 8, 0, 197, 197);

  // The label tops lie 4 below those of their editors (224 against 220), which centres 13-high
  // text on a 21-high editor: (21 - 13) / 2 = 4. Move the two together.
  Label2 = MakeLabel(this, 28, 224, 48, 13, "Sound &Off", TAlignment::taRightJustify);
  Label3 = MakeLabel(this, 28, 256, 48, 13, "&Sound On", TAlignment::taRightJustify);
  // This caption is replaced early: FormCreate clears it, and later the schedule and the away
  // timer write their states here.
  Label4 = MakeLabel(this, 24, 200, 173, 13, "Status", TAlignment::taCenter);
  Label5 = MakeLabel(this, 28, 332, 97, 13, "Sleep After (minutes)", TAlignment::taLeftJustify);

  rmTimeSpinEdit1 = MakeTimeEdit(this, 220, std::bind(&TForm1::rmTimeSpinEdit1Change, this, _1));
  // The label's underlined letter moves the focus to this editor, because a label cannot take the
  // focus itself.
  Label2->SetFocusControl(rmTimeSpinEdit1);
  rmTimeSpinEdit2 = MakeTimeEdit(this, 252, std::bind(&TForm1::rmTimeSpinEdit2Change, this, _1));
  Label3->SetFocusControl(rmTimeSpinEdit2);

  Button1 = Place(this, New<TButton>(this), 64, 400, 81, 25);
  Button1->SetCaption("&Save Settings");
  // Nothing to save yet. A change in either time editor enables the button, and FormCreate
  // disables it again after loading, as loading may itself change the editors.
  Button1->SetEnabled(false);
  Button1->SetOnClick(std::bind(&TForm1::Button1Click, this, _1));

  CheckBox1 = Place(this, New<TCheckBox>(this), 24, 304, 161, 17);
  CheckBox1->SetCaption("Monitor OFF When Idle");
  // Agrees with the default that ReadSettings gives when the file has no MonitorOff entry.
  CheckBox1->SetChecked(true);

  rmSpinEdit1 = Place(this, New<TrmSpinEdit>(this), 128, 328, 53, 21);
  rmSpinEdit1->SetValue(0);
  rmSpinEdit1->SetMinValue(0);
  rmSpinEdit1->SetMaxValue(0);

  MainMenu = New<TMainMenu>(this);
  FileMenu = MainMenu->Add("&File");
  N4 = MenuItem(FileMenu, "-");
  FileExitItem = MenuItem(FileMenu, "E&xit", "Exit this application",
                          std::bind(&TForm1::FileExitItemClick, this, _1));
  Sound1 = MainMenu->Add("&Sound");
  SoundON2 = MenuItem(Sound1, "&Sound ON", "", std::bind(&TForm1::SoundON2Click, this, _1));
  SoundOFF2 = MenuItem(Sound1, "Sound &OFF", "", std::bind(&TForm1::SoundOFF2Click, this, _1));
  Monitor1 = MainMenu->Add("&Monitor");
  urnMonitorOn1 =
      MenuItem(Monitor1, "Turn Monitor O&n", "", std::bind(&TForm1::urnMonitorOn1Click, this, _1));
  urnMonitorOff1 = MenuItem(Monitor1, "Turn Monitor O&ff", "",
                            std::bind(&TForm1::urnMonitorOff1Click, this, _1));
  Utilities1 = MainMenu->Add("Utilities");
  SoundProperties1 = MenuItem(Utilities1, "Sound Properties", "",
                              std::bind(&TForm1::SoundProperties1Click, this, _1));
  HelpMenu = MainMenu->Add("&Help");
  N3 = MenuItem(HelpMenu, "-");
  HelpAboutItem = MenuItem(HelpMenu, "&About...", "Show program information",
                           std::bind(&TForm1::HelpAboutItemClick, this, _1));
  SetMenu(MainMenu);

  abfOneInstance1 = New<TabfOneInstance>(this);
  abfOneInstance1->SetIdentifier("Hushvale");

  // Made before the tray icon, which takes both this menu and its restore item below.
  PopupMenu1 = New<TPopupMenu>(this);
  urnMonitorOff2 = PopupMenu1->Add("Turn Monitor Off");
  urnMonitorOff2->SetOnClick(std::bind(&TForm1::urnMonitorOff2Click, this, _1));
  N5 = PopupMenu1->Add("-");
  SoundON1 = PopupMenu1->Add("Sound ON");
  SoundON1->SetOnClick(std::bind(&TForm1::SoundON1Click, this, _1));
  SoundOFF1 = PopupMenu1->Add("Sound OFF");
  SoundOFF1->SetOnClick(std::bind(&TForm1::SoundOFF1Click, this, _1));
  N2 = PopupMenu1->Add("-");
  RestoreMainForm1 = PopupMenu1->Add("&Restore Main Form");
  RestoreMainForm1->SetOnClick(std::bind(&TForm1::RestoreMainForm1Click, this, _1));
  N1 = PopupMenu1->Add("-");
  Exit1 = PopupMenu1->Add("E&xit");
  Exit1->SetOnClick(std::bind(&TForm1::Exit1Click, this, _1));

  acTrayIcon1 = New<TacTrayIcon>(this);
  acTrayIcon1->SetHint("Hushvale");
  // The notification area shows small icons, hence the small icon metric here and the large one
  // for the window and the about box.
  acTrayIcon1->SetIcon(ProgramIcon(GetSystemMetrics(SM_CXSMICON)));
  acTrayIcon1->SetOptions(oMinimizeToTray | oDblClickRestore);
  acTrayIcon1->SetPopupMenu(PopupMenu1);
  acTrayIcon1->SetPopupMenuRestoreItem(RestoreMainForm1);
  // Icon and title stay as set here; only the text changes with each mute or unmute, and
  // ShowSoundNotice also shows the balloon.
  TacWin2kInfoBalloon& balloon = acTrayIcon1->Win2kInfoBalloon();
  balloon.SetEnabled(true);
  balloon.SetIcon(TBalloonIcon::iiInfo);
  balloon.SetTitle("Hushvale");
  balloon.SetTimeout(10000);
  acTrayIcon1->SetStartMinimized(true);

  // No interval is given, so the timer's own default sets the pace. The schedule looks back to the
  // previous tick, so a late tick does not lose a set time.
  Timer1 = New<TTimer>(this);
  Timer1->SetOnTimer(std::bind(&TForm1::Timer1Timer, this, _1));

  // The idle interval is set in FormCreate. The schedule switches this timer on at the Sound Off
  // time and off again at Sound On.
  acAwayTimer1 = New<TacAwayTimer>(this);
  acAwayTimer1->SetOnSleep(std::bind(&TForm1::acAwayTimer1Sleep, this, _1));
  acAwayTimer1->SetOnAwake(std::bind(&TForm1::acAwayTimer1Awake, this, _1));

  acQuickAboutBox1 = New<TacQuickAboutBox>(this);
  acQuickAboutBox1->SetCaption("Hushvale");
  acQuickAboutBox1->SetProductName(HushvaleProduct);
  acQuickAboutBox1->SetMaker(HushvaleMaker);
  acQuickAboutBox1->SetVersion(HushvaleVersion);
  acQuickAboutBox1->SetIcon(ProgramIcon(GetSystemMetrics(SM_CXICON)));
  acQuickAboutBox1->SetEmail(HushvaleEmail);
  acQuickAboutBox1->SetWebSite(HushvaleWebSite);
}
