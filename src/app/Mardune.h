// The main window: the clock, the two set times, the status line and the
// idle settings, the menus and the notification-area icon, and the handlers
// that run the daily schedule and the commands.
#pragma once

#include "app/MarduneSchedule.h"
#include "app/MarduneStartup.h"
#include "lib/AboutBox.h"
#include "lib/ExtCtrls.h"
#include "lib/Forms.h"
#include "lib/Menus.h"
#include "lib/OneInstance.h"
#include "lib/Spin.h"
#include "lib/StdCtrls.h"
#include "lib/TrayIcon.h"
#include "clock/rmClock.h"
#include "timers/acAwayTimer.h"

class TForm1 : public TForm {
public:
  explicit TForm1(TComponent* AOwner);

  // The components, in the order the layout makes them.
  TMainMenu* MainMenu = nullptr;
  TMenuItem* FileMenu = nullptr;
  TMenuItem* N4 = nullptr;
  TMenuItem* FileExitItem = nullptr;
  TMenuItem* HelpMenu = nullptr;
  TMenuItem* N3 = nullptr;
  TMenuItem* HelpAboutItem = nullptr;
  TabfOneInstance* abfOneInstance1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* RestoreMainForm1 = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* Exit1 = nullptr;
  TacTrayIcon* acTrayIcon1 = nullptr;
  TrmClock* rmClock1 = nullptr;
  TTimer* Timer1 = nullptr;
  TLabel* Label1 = nullptr;
  TBevel* Bevel1 = nullptr;
  TrmTimeSpinEdit* rmTimeSpinEdit1 = nullptr;
  TrmTimeSpinEdit* rmTimeSpinEdit2 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* SoundON1 = nullptr;
  TMenuItem* SoundOFF1 = nullptr;
  TMenuItem* Sound1 = nullptr;
  TMenuItem* SoundON2 = nullptr;
  TMenuItem* SoundOFF2 = nullptr;
  TButton* Button1 = nullptr;
  TacAwayTimer* acAwayTimer1 = nullptr;
  TMenuItem* Monitor1 = nullptr;
  TMenuItem* urnMonitorOff1 = nullptr;
  TMenuItem* N5 = nullptr;
  TMenuItem* urnMonitorOff2 = nullptr;
  TLabel* Label4 = nullptr;
  TMenuItem* urnMonitorOn1 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TrmSpinEdit* rmSpinEdit1 = nullptr;
  TLabel* Label5 = nullptr;
  TacQuickAboutBox* acQuickAboutBox1 = nullptr;
  TMenuItem* Utilities1 = nullptr;
  TMenuItem* SoundProperties1 = nullptr;

  void FileExitItemClick(TObject* Sender);
  void HelpAboutItemClick(TObject* Sender);
  void RestoreMainForm1Click(TObject* Sender);
  void Exit1Click(TObject* Sender);
  void FormCreate(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void SoundON1Click(TObject* Sender);
  void SoundOFF1Click(TObject* Sender);
  void SoundON2Click(TObject* Sender);
  void SoundOFF2Click(TObject* Sender);
  void rmTimeSpinEdit2Change(TObject* Sender);
  void rmTimeSpinEdit1Change(TObject* Sender);
  void Button1Click(TObject* Sender);
  void acAwayTimer1Sleep(TObject* Sender);
  void acAwayTimer1Awake(TObject* Sender);
  void urnMonitorOff1Click(TObject* Sender);
  void urnMonitorOff2Click(TObject* Sender);
  void urnMonitorOn1Click(TObject* Sender);
  void SoundProperties1Click(TObject* Sender);

  // Brings the clock and the time text to the current time.
  void ShowCurrentTime();

protected:
  // The window's form resource: every component with its place, settings
  // and handlers.
  void CreateComponents() override;

private:
  void ActOnStartupDecision(TStartupDecision Decision);
  void SoundOffEdge();
  void SoundOnEdge();
  // Mutes or unmutes and shows the stamped notice of it.
  void SetSoundWithNotice(bool Mute);
  // Mutes or unmutes and gives the balloon the unstamped text of it.
  void SetSound(bool Mute);

  TSoundSchedule FSchedule;
};

// The main window, set by CreateForm before any of its components is made.
extern TForm1* Form1;
// Set while the program is between its Sound Off and Sound On times.
extern bool SleepMode;
