/*
 * Checks how away minutes become milliseconds, and how the settings are read from and written to
 * an ini file held in memory. The file keeps values in a map and logs each read and write. The
 * stepping clock logs into the same list, so one vector comparison proves the order of calls
 * across both. Tables of cases feed the conversion, the reading of single keys and the refused
 * writes.
 */
#include "app/MarduneSettings.h"

#include "../MemoryIniFile.h"
#include "../TimeOfDay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The two times differ in every part, milliseconds included, so a swapped default or one cut to
// whole seconds shows up.
const TTime FirstClockTime = At(1, 2, 3, 456);
const TTime SecondClockTime = At(3, 7, 9, 123);

// A clock that gives another time at each call and logs the call into the
// file's log, so that tests see when it was asked.
class TSteppingClock {
public:
  explicit TSteppingClock(TMemoryIniFile& Ini) : FIni(Ini) {}

  // The returned function keeps a pointer to this object, so the count runs on across copies of
  // it, and both this object and its file must outlive them. A third call gives 5:00, so one call
  // too many before SoundOn is read would leave 5:00 as its default.
  TTimeOfDayClock Clock() {
    return [this] {
      FIni.Log.push_back("clock");
      const TTime times[] = {FirstClockTime, SecondClockTime, At(5, 0, 0)};
      return times[Calls++ % 3];
    };
  }
  int Calls = 0;

private:
  TMemoryIniFile& FIni;
};

TEST(SettingsFileNameTest, IsTheProgramFileWithTheIniExtension) {
  EXPECT_EQ(SettingsFileName("C:\\Program Files\\Hush.vale\\Hushvale.exe"),
            "C:\\Program Files\\Hush.vale\\Hushvale.ini");
}

struct TClicksCase {
  std::int32_t Minutes;
  std::int32_t Clicks;
  std::uint32_t SleepInterval;
};

// GoogleTest finds PrintTo by the type of its argument and uses it to describe a failing case.
void PrintTo(const TClicksCase& Case, std::ostream* Out) { *Out << Case.Minutes << " min"; }

class AwayTimeClicksTest : public ::testing::TestWithParam<TClicksCase> {};

// Minutes times 60000 is kept in 32 signed bits, then those bits are read as unsigned. For 35792
// minutes the product 2147520000 is above 2147483647, so 4294967296 comes off and leaves
// -2147447296; read as unsigned it is 2147520000 again.
TEST_P(AwayTimeClicksTest, WrapsInSignedThirtyTwoBitsAndReadsBackAsThePattern) {
  EXPECT_EQ(AwayTimeClicksOf(GetParam().Minutes), GetParam().Clicks);
  EXPECT_EQ(SleepIntervalOf(GetParam().Clicks), GetParam().SleepInterval);
}

// 35791 is the last count whose product fits a signed result. At 71583 the product, 4294980000,
// passes the unsigned range too and only 12704 remains. The smallest integer gives 0 because its
// product is a multiple of 4294967296.
INSTANTIATE_TEST_SUITE_P(
    Cases, AwayTimeClicksTest,
    ::testing::Values(TClicksCase{0, 0, 0u}, TClicksCase{1, 60000, 60000u},
                      TClicksCase{5, 300000, 300000u}, TClicksCase{35791, 2147460000, 2147460000u},
                      TClicksCase{35792, -2147447296, 2147520000u},
                      TClicksCase{71583, 12704, 12704u}, TClicksCase{-1, -60000, 4294907296u},
                      TClicksCase{std::numeric_limits<std::int32_t>::max(), -60000, 4294907296u},
                      TClicksCase{std::numeric_limits<std::int32_t>::min(), 0, 0u}));

TEST(SleepIntervalOfTest, TakesTheUnsignedPatternOfNegativeValues) {
  EXPECT_EQ(SleepIntervalOf(-1), 4294967295u);
  EXPECT_EQ(SleepIntervalOf(std::numeric_limits<std::int32_t>::min()), 2147483648u);
}

TEST(SettingsOfControlsTest, KeepsEachValueInItsField) {
  const TMarduneSettings s = SettingsOfControls(At(22, 20, 30), At(6, 15, 45), false, 7);
  EXPECT_EQ(s.SoundOff, At(22, 20, 30));
  EXPECT_EQ(s.SoundOn, At(6, 15, 45));
  EXPECT_FALSE(s.MonitorOff);
  EXPECT_EQ(s.AwayTimeClicks, 420000);
  EXPECT_EQ(s.AwayTimeMinutes, 7);
}

// The log has the clock before each time because the default is worked out first and then handed
// to the read. The other fields have fixed defaults: 5 minutes and the matching 300000
// milliseconds.
TEST(ReadSettingsTest, AnEmptyFileGivesEveryDefaultWithTheClockAskedBeforeEachTime) {
  TMemoryIniFile ini;
  TSteppingClock clock(ini);
  const TMarduneSettings s = ReadSettings(ini, clock.Clock());
  EXPECT_EQ(s.SoundOff, FirstClockTime);
  EXPECT_EQ(s.SoundOn, SecondClockTime);
  EXPECT_TRUE(s.MonitorOff);
  EXPECT_EQ(s.AwayTimeClicks, 300000);
  EXPECT_EQ(s.AwayTimeMinutes, 5);
  EXPECT_EQ(ini.Log,
            (std::vector<std::string>{"clock", "read Time/SoundOff", "clock", "read Time/SoundOn",
                                      "read Monitor/MonitorOff", "read Monitor/AwayTimeClicks",
                                      "read Monitor/AwayTimeMinutes"}));
}

// One key in the file at a time: it alone leaves its default, the others keep
// theirs.
struct TOneKeyCase {
  const char* Section;
  const char* Ident;
  const char* Text;
  TMarduneSettings Expected;
};

void PrintTo(const TOneKeyCase& Case, std::ostream* Out) { *Out << Case.Ident << '=' << Case.Text; }

class ReadOneKeyTest : public ::testing::TestWithParam<TOneKeyCase> {};

// The clock is asked even when the key is there: with SoundOff in the file, SoundOn still gets the
// second clock time, not the first.
TEST_P(ReadOneKeyTest, SetsOnlyItsOwnField) {
  TMemoryIniFile ini;
  ini.Values[{GetParam().Section, GetParam().Ident}] = GetParam().Text;
  TSteppingClock clock(ini);
  const TMarduneSettings s = ReadSettings(ini, clock.Clock());
  const TMarduneSettings& e = GetParam().Expected;
  EXPECT_EQ(s.SoundOff, e.SoundOff);
  EXPECT_EQ(s.SoundOn, e.SoundOn);
  EXPECT_EQ(s.MonitorOff, e.MonitorOff);
  EXPECT_EQ(s.AwayTimeClicks, e.AwayTimeClicks);
  EXPECT_EQ(s.AwayTimeMinutes, e.AwayTimeMinutes);
}

// Copies of constants defined earlier in this file, so they have to stay after them to be
// initialised.
const TTime F = FirstClockTime, S = SecondClockTime;

// Text that does not parse, such as hour 25 or 4294967296, which needs 33 bits, leaves the
// default. Milliseconds and minutes are read independently: 60000 sets the one and leaves the
// other at 5. In the last two cases the key sits in the wrong section and is not found.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOneKeyTest,
    ::testing::Values(
        TOneKeyCase{"Time", "SoundOff", "10:20:30 PM", {At(22, 20, 30), S, true, 300000, 5}},
        TOneKeyCase{"Time", "SoundOff", "22:20:30", {At(22, 20, 30), S, true, 300000, 5}},
        TOneKeyCase{"Time", "SoundOff", "not a time", {F, S, true, 300000, 5}},
        TOneKeyCase{"Time", "SoundOn", "6:15:45 AM", {F, At(6, 15, 45), true, 300000, 5}},
        TOneKeyCase{"Time", "SoundOn", "25:15:45", {F, S, true, 300000, 5}},
        TOneKeyCase{"Monitor", "MonitorOff", "0", {F, S, false, 300000, 5}},
        TOneKeyCase{"Monitor", "MonitorOff", "1", {F, S, true, 300000, 5}},
        TOneKeyCase{"Monitor", "MonitorOff", "7", {F, S, true, 300000, 5}},
        TOneKeyCase{"Monitor", "MonitorOff", "junk", {F, S, true, 300000, 5}},
        TOneKeyCase{"Monitor", "AwayTimeClicks", "60000", {F, S, true, 60000, 5}},
        TOneKeyCase{"Monitor", "AwayTimeClicks", "-1", {F, S, true, -1, 5}},
        TOneKeyCase{"Monitor", "AwayTimeClicks", "0x7530", {F, S, true, 30000, 5}},
        TOneKeyCase{"Monitor", "AwayTimeClicks", "4294967296", {F, S, true, 300000, 5}},
        TOneKeyCase{"Monitor", "AwayTimeMinutes", "9", {F, S, true, 300000, 9}},
        TOneKeyCase{"Monitor", "AwayTimeMinutes", "nine", {F, S, true, 300000, 5}},
        TOneKeyCase{"Time", "MonitorOff", "0", {F, S, true, 300000, 5}},
        TOneKeyCase{"Monitor", "SoundOff", "10:20:30 PM", {F, S, true, 300000, 5}}));

TEST(WriteSettingsTest, WritesTheFiveKeysInOrderAsText) {
  TMemoryIniFile ini;
  WriteSettings(ini, SettingsOfControls(At(22, 20, 30, 750), At(6, 15, 45), false, 1));
  EXPECT_EQ(ini.Log, (std::vector<std::string>{
                         "write Time/SoundOff", "write Time/SoundOn", "write Monitor/MonitorOff",
                         "write Monitor/AwayTimeClicks", "write Monitor/AwayTimeMinutes"}));
  using TKey = std::pair<std::string, std::string>;
  EXPECT_EQ(ini.Values, (std::map<TKey, std::string>{{{"Time", "SoundOff"}, "10:20:30 PM"},
                                                     {{"Time", "SoundOn"}, "6:15:45 AM"},
                                                     {{"Monitor", "MonitorOff"}, "0"},
                                                     {{"Monitor", "AwayTimeClicks"}, "60000"},
                                                     {{"Monitor", "AwayTimeMinutes"}, "1"}}));
}

TEST(WriteSettingsTest, WritesTheWrappedMillisecondsAndTheTickedBox) {
  TMemoryIniFile ini;
  WriteSettings(ini, SettingsOfControls(At(0, 0, 0), At(12, 0, 0), true, 35792));
  // Stops the test on a wrong count, because the lines below dereference what Find returns, and
  // that is null for a missing key.
  ASSERT_EQ(ini.Values.size(), 5u);
  EXPECT_EQ(*ini.Find("Time", "SoundOff"), "12:00:00 AM");
  EXPECT_EQ(*ini.Find("Time", "SoundOn"), "12:00:00 PM");
  EXPECT_EQ(*ini.Find("Monitor", "MonitorOff"), "1");
  EXPECT_EQ(*ini.Find("Monitor", "AwayTimeClicks"), "-2147447296");
  EXPECT_EQ(*ini.Find("Monitor", "AwayTimeMinutes"), "35792");

  TSteppingClock clock(ini);
  EXPECT_EQ(SleepIntervalOf(ReadSettings(ini, clock.Clock()).AwayTimeClicks), 2147520000u);
}

TEST(WriteSettingsTest, WhatIsWrittenReadsBackToTheSecond) {
  TMemoryIniFile ini(TLongTimeFormat{"tt hh:mm:ss", "\xC9\xCF\xCE\xE7", "\xCF\xC2\xCE\xE7"});
  // 23:01:02.999 comes back as 23:01:02: the part of a second is dropped, not rounded up.
  WriteSettings(ini, SettingsOfControls(At(23, 1, 2, 999), At(11, 58, 57, 1), false, 12));
  TSteppingClock clock(ini);
  const TMarduneSettings s = ReadSettings(ini, clock.Clock());
  EXPECT_EQ(s.SoundOff, At(23, 1, 2));
  EXPECT_EQ(s.SoundOn, At(11, 58, 57));
  EXPECT_FALSE(s.MonitorOff);
  EXPECT_EQ(s.AwayTimeClicks, 720000);
  EXPECT_EQ(s.AwayTimeMinutes, 12);
}

// A refused write leaves the save: the keys before it are written, none after.
class RefusedWriteTest : public ::testing::TestWithParam<int> {};

// The index of the refused key is also the number of keys stored. With 2, MonitorOff is refused:
// the two times are in the map, while the log has three writes, because the refused attempt is
// logged too.
TEST_P(RefusedWriteTest, StopsAtTheRefusedKey) {
  const std::vector<std::string> keys{"Time/SoundOff", "Time/SoundOn", "Monitor/MonitorOff",
                                      "Monitor/AwayTimeClicks", "Monitor/AwayTimeMinutes"};
  const int refused = GetParam();
  TMemoryIniFile ini;
  ini.RefusedIdent = keys[static_cast<std::size_t>(refused)].substr(
      keys[static_cast<std::size_t>(refused)].find('/') + 1);
  int raised = 0;
  try {
    WriteSettings(ini, SettingsOfControls(At(22, 0, 0), At(7, 0, 0), true, 5));
  } catch (const EIniFileException& e) {
    ++raised;
    EXPECT_EQ(e.Message(), "Unable to write to C:\\Program Files\\Hushvale\\Hushvale.ini");
  }
  EXPECT_EQ(raised, 1);
  std::vector<std::string> attempted;
  for (int i = 0; i <= refused; ++i)
    attempted.push_back("write " + keys[static_cast<std::size_t>(i)]);
  EXPECT_EQ(ini.Log, attempted);
  EXPECT_EQ(ini.Values.size(), static_cast<std::size_t>(refused));
  for (int i = 0; i < 5; ++i) {
    const std::string& key = keys[static_cast<std::size_t>(i)];
    const std::size_t slash = key.find('/');
    const bool written = ini.Find(key.substr(0, slash), key.substr(slash + 1)) != nullptr;
    EXPECT_EQ(written, i < refused) << key;
  }
}

// Range leaves out its end, so this runs 0 to 4, the indexes of the keys.
INSTANTIATE_TEST_SUITE_P(EachKey, RefusedWriteTest, ::testing::Range(0, 5));

}  // namespace
