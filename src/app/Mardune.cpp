#include "Mardune.h"

#include "MarduneClock.h"
#include "MarduneMixer.h"
#include "MarduneMonitor.h"
#include "MarduneNotices.h"
#include "MarduneSettingsFile.h"
#include "MarduneStartup.h"
#include "lib/TimeText.h"

TForm1* Form1 = nullptr;
bool SleepMode = false;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {}

void TForm1::FormCreate(TObject*) {
  const HWND window = Handle();
  SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) & ~WS_MAXIMIZEBOX);
  acAwayTimer1->SetSleepInterval(300000);
  Label4->SetCaption("");
  LoadSettings();
  // The decision and the schedule's first interval both start from one reading
  // of the clock. The first tick still runs a set time of that very second,
  // unless the decision has already given its outcome: a start at the Sound Off
  // second unmutes, and its first tick mutes.
  const TDateTime now = MainWindowClock()();
  const TStartupDecision decision =
      StartupDecision(rmTimeSpinEdit1->Value(), rmTimeSpinEdit2->Value(), TimeOf(now));
  FSchedule.StartFrom(WholeLocalSeconds(now), EdgeGivenBy(decision));
  ActOnStartupDecision(decision);
  Button1->SetEnabled(false);
}

void TForm1::ActOnStartupDecision(TStartupDecision Decision) {
  if (Decision == TStartupDecision::sdNone) return;
  const bool mute = Decision == TStartupDecision::sdMute;
  SetSoundWithNotice(mute);
  SleepMode = mute;
}

void TForm1::SetSoundWithNotice(bool Mute) {
  SetMasterMuteValue(Mute);
  // Only a change that was made is announced: a failure has left by now.
  ShowSoundNotice(*acTrayIcon1, Mute);
}

void TForm1::FormActivate(TObject*) { ShowCurrentTime(); }

void TForm1::FormDestroy(TObject*) { SaveSettings(); }

void TForm1::ShowCurrentTime() {
  rmClock1->SetTime(CurrentTimeOfDay());
  Label1->SetCaption(TimeToStr(CurrentTimeOfDay()));
}

void TForm1::Timer1Timer(TObject*) {
  ShowCurrentTime();
  const std::vector<TScheduleEdge> edges =
      FSchedule.Step(CurrentLocalSeconds(), rmTimeSpinEdit1->Value(), rmTimeSpinEdit2->Value());
  // A failed mute or unmute ends the tick: the exception leaves the handler
  // before any later edge runs.
  for (TScheduleEdge edge : edges) {
    if (edge == TScheduleEdge::seSoundOff)
      SoundOffEdge();
    else
      SoundOnEdge();
  }
}

void TForm1::SoundOffEdge() {
  SetSoundWithNotice(true);
  acAwayTimer1->SetActive(true);
  SleepMode = true;
  Label4->SetCaption("SLEEP MODE");
}

void TForm1::SoundOnEdge() {
  SetSoundWithNotice(false);
  SleepMode = false;
  SendMonitorPower(MonitorOn);
  acAwayTimer1->SetActive(false);
  Label4->SetCaption("DAY MODE");
}
