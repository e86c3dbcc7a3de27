// The commands of the menus, the icon's menu, the Save button, the time
// editors and the away timer. The commands that stand in both menus share one
// body, so the two can never differ.
#include "Mardune.h"

#include "MarduneMixer.h"
#include "MarduneMonitor.h"
#include "MarduneNoticeText.h"
#include "MarduneSettingsFile.h"
#include "lib/Application.h"

void TForm1::FileExitItemClick(TObject*) { Application->Terminate(); }

void TForm1::Exit1Click(TObject* Sender) { FileExitItemClick(Sender); }

void TForm1::HelpAboutItemClick(TObject*) { Form1->acQuickAboutBox1->Execute(); }

void TForm1::RestoreMainForm1Click(TObject*) { Application->Restore(); }

void TForm1::SetSound(bool Mute) {
  SetMasterMuteValue(Mute);
  acTrayIcon1->Win2kInfoBalloon().SetText(SoundSentence(Mute));
}

void TForm1::SoundON2Click(TObject*) { SetSound(false); }

void TForm1::SoundON1Click(TObject* Sender) { SoundON2Click(Sender); }

void TForm1::SoundOFF2Click(TObject*) { SetSound(true); }

void TForm1::SoundOFF1Click(TObject* Sender) { SoundOFF2Click(Sender); }

void TForm1::urnMonitorOn1Click(TObject*) { SendMonitorPower(MonitorOn); }

void TForm1::urnMonitorOff1Click(TObject*) { SendMonitorPower(MonitorOff); }

void TForm1::urnMonitorOff2Click(TObject* Sender) { urnMonitorOff1Click(Sender); }

void TForm1::SoundProperties1Click(TObject*) { OpenSoundProperties(); }

void TForm1::rmTimeSpinEdit1Change(TObject*) { Button1->SetEnabled(true); }

void TForm1::rmTimeSpinEdit2Change(TObject*) { Button1->SetEnabled(true); }

void TForm1::Button1Click(TObject*) { SaveSettings(); }

void TForm1::acAwayTimer1Sleep(TObject*) {
  Label4->SetCaption("Sleeping");
  // Idle in day mode only shows it; the monitor goes off in sleep mode alone.
  if (SleepMode) SendMonitorPower(MonitorOff);
}

void TForm1::acAwayTimer1Awake(TObject*) {
  Label4->SetCaption("");
  SendMonitorPower(MonitorOn);
}
