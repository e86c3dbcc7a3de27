/*
 * Carries the settings between the window's control values and the ini file. Reading and writing
 * use the same sections and keys, so a name changed on one side must change on the other.
 */
#include "MarduneSettings.h"

#include "lib/FileNames.h"

namespace {
const char* const TimeSection = "Time";
const char* const MonitorSection = "Monitor";

// The two defaults describe one span: 5 * 60 * 1000 = 300000.
const std::int32_t DefaultAwayTimeClicks = 300000;
const std::int32_t DefaultAwayTimeMinutes = 5;
}  // namespace

std::string SettingsFileName(const std::string& ExeName) { return ChangeFileExt(ExeName, ".ini"); }

std::int32_t AwayTimeClicksOf(std::int32_t Minutes) {
  // Unsigned, so that a large product wraps instead of overflowing a signed type: 35792 minutes
  // give 2147520000, which is stored as -2147447296.
  const auto product = static_cast<std::uint32_t>(Minutes) * 60u * 1000u;
  return static_cast<std::int32_t>(product);
}

std::uint32_t SleepIntervalOf(std::int32_t AwayTimeClicks) {
  // Undoes that sign change: -2147447296 becomes 2147520000 again.
  return static_cast<std::uint32_t>(AwayTimeClicks);
}

TMarduneSettings SettingsOfControls(TTime SoundOff, TTime SoundOn, bool MonitorOff,
                                    std::int32_t Minutes) {
  return TMarduneSettings{SoundOff, SoundOn, MonitorOff, AwayTimeClicksOf(Minutes), Minutes};
}

TMarduneSettings ReadSettings(TCustomIniFile& Ini, const TTimeOfDayClock& Clock) {
  TMarduneSettings settings{};
  // The clock supplies only the default, for a file that has no such entry.
  settings.SoundOff = Ini.ReadTime(TimeSection, "SoundOff", Clock());
  settings.SoundOn = Ini.ReadTime(TimeSection, "SoundOn", Clock());
  settings.MonitorOff = Ini.ReadBool(MonitorSection, "MonitorOff", true);
  settings.AwayTimeClicks =
      Ini.ReadInteger(MonitorSection, "AwayTimeClicks", DefaultAwayTimeClicks);
  settings.AwayTimeMinutes =
      Ini.ReadInteger(MonitorSection, "AwayTimeMinutes", DefaultAwayTimeMinutes);
  return settings;
}

void WriteSettings(TCustomIniFile& Ini, const TMarduneSettings& Settings) {
  Ini.WriteTime(TimeSection, "SoundOff", Settings.SoundOff);
  Ini.WriteTime(TimeSection, "SoundOn", Settings.SoundOn);
  Ini.WriteBool(MonitorSection, "MonitorOff", Settings.MonitorOff);
  Ini.WriteInteger(MonitorSection, "AwayTimeClicks", Settings.AwayTimeClicks);
  Ini.WriteInteger(MonitorSection, "AwayTimeMinutes", Settings.AwayTimeMinutes);
}
