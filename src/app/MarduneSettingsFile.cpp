/*
 * Moves the settings between the file and Form1's controls, in both directions by way of
 * TMarduneSettings, so Form1 must exist before either call.
 */
#include "MarduneSettingsFile.h"

#include "Mardune.h"
#include "MarduneClock.h"
#include "MarduneSettings.h"
#include "lib/Application.h"
#include "lib/IniFiles.h"

std::function<std::string()>& SettingsFileLocation() {
  static std::function<std::string()> location = [] {
    return SettingsFileName(Application->ExeName());
  };
  return location;
}

void LoadSettings() {
  TIniFile ini(SettingsFileLocation()());
  const TMarduneSettings settings = ReadSettings(ini, CurrentTimeOfDay);
  Form1->rmTimeSpinEdit1->SetValue(settings.SoundOff);
  Form1->rmTimeSpinEdit2->SetValue(settings.SoundOn);
  Form1->CheckBox1->SetChecked(settings.MonitorOff);
  // The idle time comes from the milliseconds key alone: a file holding 60000 and 5 passes 60000
  // here, while the minutes editor is given 5.
  Form1->acAwayTimer1->SetSleepInterval(SleepIntervalOf(settings.AwayTimeClicks));
  Form1->rmSpinEdit1->SetValue(settings.AwayTimeMinutes);
}

void SaveSettings() {
  TIniFile ini(SettingsFileLocation()());
  WriteSettings(ini,
                SettingsOfControls(Form1->rmTimeSpinEdit1->Value(), Form1->rmTimeSpinEdit2->Value(),
                                   Form1->CheckBox1->Checked(), Form1->rmSpinEdit1->Value()));
}
