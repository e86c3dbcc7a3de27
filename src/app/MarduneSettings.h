// The five values of the settings file, their conversions from and to the
// main window's controls, and their reading and writing in the file's order.
#pragma once

#include "lib/DateUtils.h"
#include "lib/IniFiles.h"

#include <cstdint>
#include <functional>
#include <string>

// The values as the file holds them.
struct TMarduneSettings {
  TTime SoundOff;
  TTime SoundOn;
  bool MonitorOff;
  std::int32_t AwayTimeClicks;   // the idle time in milliseconds
  std::int32_t AwayTimeMinutes;  // what the minutes editor shows
};

// The file beside the program file, named after it: ExeName with ".ini".
std::string SettingsFileName(const std::string& ExeName);

// The idle minutes as milliseconds, wrapping in signed 32-bit arithmetic as
// the file has always held them.
std::int32_t AwayTimeClicksOf(std::int32_t Minutes);

// The away timer's idle time from the file's milliseconds: their 32-bit
// pattern, so -1 is 4294967295.
std::uint32_t SleepIntervalOf(std::int32_t AwayTimeClicks);

// The values to save from the controls' values.
TMarduneSettings SettingsOfControls(TTime SoundOff, TTime SoundOn, bool MonitorOff,
                                    std::int32_t Minutes);

// The time of day now; each default time asks it afresh.
using TTimeOfDayClock = std::function<TTime()>;

// Reads "SoundOff", "SoundOn" (section "Time"), "MonitorOff", "AwayTimeClicks"
// and "AwayTimeMinutes" (section "Monitor") in this order. A missing or
// unreadable value gives its default: Clock's time taken just before the read
// for each of the two times, true, 300000 and 5.
TMarduneSettings ReadSettings(TCustomIniFile& Ini, const TTimeOfDayClock& Clock);

// Writes the same keys in the same order. A refused write raises and leaves
// the keys after it unwritten.
void WriteSettings(TCustomIniFile& Ini, const TMarduneSettings& Settings);
