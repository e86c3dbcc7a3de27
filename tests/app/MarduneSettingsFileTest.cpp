/*
 * Writes settings to an INI file in a temporary folder and reads them back, covering absent files,
 * round trips, refused saves and malformed content. Load and Save open a TIniFile of their own,
 * which is gone when they return. Load also hands the reader a stepping clock, which makes the two
 * time defaults distinguishable. The last test draws files from TMalformedFiles, which builds the
 * bytes and the expected settings side by side: keys first, then headers, which may put expected
 * values back to their defaults.
 */
#include "app/MarduneSettings.h"

#include "../lib/TempFolder.h"
#include "../native/TimeOfDay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// The milliseconds mark a default: the times these tests expect from a file are whole seconds, so
// the two cannot be confused.
const TTime FirstClockTime = At(1, 2, 3, 456);
const TTime SecondClockTime = At(3, 7, 9, 123);

// Another time at each call: the first for the Sound Off default, the second
// for the Sound On one.
TTimeOfDayClock SteppingClock() {
  // The count is shared through the pointer, so copies of the clock go on from the same call
  // instead of starting over.
  auto calls = std::make_shared<int>(0);
  return [calls] { return (*calls)++ == 0 ? FirstClockTime : SecondClockTime; };
}

TMarduneSettings Load(const std::string& Name) {
  TIniFile ini(Name);
  return ReadSettings(ini, SteppingClock());
}

void Save(const std::string& Name, const TMarduneSettings& Settings) {
  TIniFile ini(Name);
  WriteSettings(ini, Settings);
}

void ExpectSettings(const TMarduneSettings& Actual, const TMarduneSettings& Expected,
                    const std::string& Where) {
  EXPECT_EQ(Actual.SoundOff, Expected.SoundOff) << Where;
  EXPECT_EQ(Actual.SoundOn, Expected.SoundOn) << Where;
  EXPECT_EQ(Actual.MonitorOff, Expected.MonitorOff) << Where;
  EXPECT_EQ(Actual.AwayTimeClicks, Expected.AwayTimeClicks) << Where;
  EXPECT_EQ(Actual.AwayTimeMinutes, Expected.AwayTimeMinutes) << Where;
}

// The clicks are the minutes in milliseconds: 5 * 60000 = 300000.
const TMarduneSettings Defaults{FirstClockTime, SecondClockTime, true, 300000, 5};

class SettingsFileTest : public ::testing::Test {
protected:
  TTempFolder Folder;
  const std::string Name = Folder.File("Hushvale.ini");
};

TEST_F(SettingsFileTest, NoFileGivesEveryDefault) {
  ExpectSettings(Load(Name), Defaults, "no file");
  EXPECT_FALSE(FileExists(Name));
}

TEST_F(SettingsFileTest, ValuesComeBackAsSavedWithTheTimesToTheSecond) {
  Save(Name, SettingsOfControls(At(22, 20, 30, 250), At(6, 15, 45, 900), false, 1));
  // Fractions are cut off, not rounded: 45.900 seconds comes back as 45.
  ExpectSettings(Load(Name), {At(22, 20, 30), At(6, 15, 45), false, 60000, 1}, "first save");
  {
    TIniFile ini(Name);
    EXPECT_EQ(ini.ReadString("Monitor", "MonitorOff", ""), "0");
    EXPECT_EQ(ini.ReadString("Monitor", "AwayTimeClicks", ""), "60000");
    EXPECT_EQ(ini.ReadString("Monitor", "AwayTimeMinutes", ""), "1");
  }

  // 35792 minutes are 2147520000 milliseconds, above the signed 32-bit maximum of 2147483647. The
  // stored value wraps to 2147520000 - 4294967296 = -2147447296, and SleepIntervalOf turns it back
  // into the unsigned interval.
  Save(Name, SettingsOfControls(At(0, 0, 1), At(12, 59, 58), true, 35792));
  const TMarduneSettings loaded = Load(Name);
  ExpectSettings(loaded, {At(0, 0, 1), At(12, 59, 58), true, -2147447296, 35792}, "second save");
  EXPECT_EQ(SleepIntervalOf(loaded.AwayTimeClicks), 2147520000u);
}

std::string SaveRefusal(const std::string& Name, int& Raised) {
  try {
    Save(Name, SettingsOfControls(At(23, 0, 0), At(8, 0, 0), false, 3));
  } catch (const EIniFileException& e) {
    ++Raised;
    return e.Message();
  }
  return "no exception";
}

TEST_F(SettingsFileTest, ASaveIntoAMissingFolderRaisesOnceAndWritesNothing) {
  const std::string name = Folder.File("gone\\Hushvale.ini");
  int raised = 0;
  EXPECT_EQ(SaveRefusal(name, raised), "Unable to write to " + name);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(FileExists(name));
}

TEST_F(SettingsFileTest, ASaveIntoAFileLockedAgainstWritingRaisesOnceAndChangesNothing) {
  Save(Name, SettingsOfControls(At(21, 30, 0), At(6, 45, 0), true, 10));
  const std::string before = FileBytes(Name);
  int raised = 0;
  {
    // The lock must be gone before the bytes are compared and the file is loaded, hence the block.
    TWriteLock lock(Name);
    ASSERT_TRUE(lock.Held());
    EXPECT_EQ(SaveRefusal(Name, raised), "Unable to write to " + Name);
  }
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(FileBytes(Name), before);
  ExpectSettings(Load(Name), {At(21, 30, 0), At(6, 45, 0), true, 600000, 10}, "after refusal");
}

// Malformed settings files from a fixed seed. Each key is left out, given a
// text its reading refuses, or given a good text; a key refused, left out or
// under a wrong section loads as its default, a good one as its value.
class TMalformedFiles {
public:
  explicit TMalformedFiles(TLongTimeFormat Format) : FFormat(std::move(Format)) {}

  // The file's bytes, and in Expected what loading it gives.
  std::string Next(TMarduneSettings& Expected) {
    // Starts from the defaults; Key changes its last argument only for a good text, so omitted and
    // refused keys keep them.
    Expected = Defaults;
    // About one file in five is pure noise of up to 5999 bytes, for which the defaults are
    // expected.
    if (FRandom() % 5 == 0) return RandomBytes(FRandom() % 6000);

    std::string timeSection, monitorSection;
    std::string value;
    if (Key(TimeKind, value, Expected.SoundOff)) timeSection += Line("SoundOff", value);
    if (Key(TimeKind, value, Expected.SoundOn)) timeSection += Line("SoundOn", value);
    // Key reports through a double, which holds the boolean as 1 or 0 and a 32-bit integer
    // exactly.
    double monitorOff = Expected.MonitorOff ? 1 : 0;
    if (Key(BoolKind, value, monitorOff)) {
      monitorSection += Line("MonitorOff", value);
      Expected.MonitorOff = monitorOff != 0;
    }
    double clicks = Expected.AwayTimeClicks, minutes = Expected.AwayTimeMinutes;
    if (Key(IntegerKind, value, clicks)) monitorSection += Line("AwayTimeClicks", value);
    if (Key(IntegerKind, value, minutes)) monitorSection += Line("AwayTimeMinutes", value);
    Expected.AwayTimeClicks = static_cast<std::int32_t>(clicks);
    Expected.AwayTimeMinutes = static_cast<std::int32_t>(minutes);

    // A section whose header is missing or misspelt hides its keys.
    const std::string time = Header("Time", "Tme", timeSection, Expected, true);
    // Header must run after the keys are drawn, because it overwrites what they put into Expected.
    const std::string monitor = Header("Monitor", "Monitr", monitorSection, Expected, false);
    std::string bytes = FRandom() % 2 ? time + Junk() + monitor : monitor + Junk() + time;
    if (FRandom() % 4 == 0) bytes = Junk() + bytes;
    if (FRandom() % 4 == 0) bytes += "\r\n" + RandomBytes(FRandom() % 500);
    return bytes;
  }

private:
  enum TKind { TimeKind, BoolKind, IntegerKind };

  std::string EndOfLine() { return FRandom() % 3 == 0 ? "\n" : "\r\n"; }

  std::string Line(const std::string& Key, const std::string& Value) {
    const char* equals[] = {"=", " = ", "=  ", "\t=\t"};
    return Key + equals[FRandom() % 4] + Value + EndOfLine() + (FRandom() % 3 ? "" : Junk());
  }

  std::string Header(const std::string& Name, const std::string& Misspelt, const std::string& Keys,
                     TMarduneSettings& Expected, bool IsTime) {
    // Of five choices, 2 to 4 write the right header, 0 misspells it and 1 leaves it out. In the
    // last two cases the keys stay in the file but their expected values return to the defaults.
    // Without a header they may land under the other section, where they must be ignored as well.
    const std::uint32_t choice = FRandom() % 5;
    if (choice > 1) return "[" + Name + "]" + EndOfLine() + Keys;
    if (IsTime) {
      Expected.SoundOff = Defaults.SoundOff;
      Expected.SoundOn = Defaults.SoundOn;
    } else {
      Expected.MonitorOff = Defaults.MonitorOff;
      Expected.AwayTimeClicks = Defaults.AwayTimeClicks;
      Expected.AwayTimeMinutes = Defaults.AwayTimeMinutes;
    }
    return choice == 0 ? "[" + Misspelt + "]" + EndOfLine() + Keys : Keys;
  }

  // Lines the system takes for no key of ours: comments, text without an
  // equals sign or brackets, very long lines.
  std::string Junk() {
    switch (FRandom() % 4) {
      case 0:
        return "; " + Letters(FRandom() % 80) + EndOfLine();
      case 1:
        return Letters(FRandom() % 80) + EndOfLine();
      case 2:
        return Letters(4000 + FRandom() % 4000) + EndOfLine();
      default:
        return EndOfLine();
    }
  }

  // The alphabet has no equals sign, bracket, semicolon, digit or line break, so the text cannot
  // form a key or header by chance.
  std::string Letters(std::size_t Count) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ,!?-";
    std::string text;
    for (std::size_t i = 0; i < Count; ++i) text += alphabet[FRandom() % alphabet.size()];
    return text;
  }

  std::string RandomBytes(std::size_t Count) {
    std::string bytes;
    for (std::size_t i = 0; i < Count; ++i) bytes += static_cast<char>(FRandom() % 256);
    return bytes;
  }

  // Whether the key goes into the file; its text in Value and, when that text
  // is good, what it loads as in Loaded.
  bool Key(TKind Kind, std::string& Value, double& Loaded) {
    // Three outcomes: left out, refused, good. Value is set in the last two, Loaded only in the
    // last.
    const std::uint32_t choice = FRandom() % 3;
    if (choice == 0) return false;
    if (choice == 1) {
      Value = Refused(Kind);
      return true;
    }
    if (Kind == TimeKind) {
      // A second of the day, such as 45296: hour 12, minute 45296 / 60 % 60 = 34, second 56.
      const std::uint32_t second = FRandom() % 86400;
      Loaded = At(static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                  static_cast<int>(second % 60));
      Value = FRandom() % 2 ? FormatTimeText(Loaded, FFormat)
                            : Format("%u:%02u:%02u", second / 3600, second / 60 % 60, second % 60);
    } else {
      const auto number = static_cast<std::int32_t>(FRandom());
      // A random 32-bit number is almost never 0, so booleans are given 0 about a third of the
      // time to make false occur.
      Loaded = Kind == BoolKind && FRandom() % 3 == 0 ? 0 : number;
      Value = FRandom() % 2 ? std::to_string(static_cast<std::int32_t>(Loaded))
                            : Format("0x%X", static_cast<std::uint32_t>(Loaded));
    }
    return true;
  }

  std::string Refused(TKind Kind) {
    // Near misses among them: parts out of range, missing or in excess, and a tail after a good
    // time.
    const std::vector<std::string> times{"",
                                         "junk",
                                         "25:00:00",
                                         "12:60:00",
                                         "-5",
                                         "0x10",
                                         "99999999999",
                                         "13:00:00 PM",
                                         "0:00:00 AM",
                                         "12",
                                         "12:",
                                         "1:2:3:4",
                                         "12:00:00" + std::string(3000, 'x'),
                                         "10:00:00.500",
                                         "7 h 05"};
    // 2147483648 and -2147483649 lie one step outside the signed 32-bit range, and 0x100000000
    // needs 33 bits. Booleans draw from this pool too.
    const std::vector<std::string> integers{"",
                                            "junk",
                                            "2147483648",
                                            "-2147483649",
                                            "99999999999999",
                                            "0x100000000",
                                            "12abc",
                                            "1.5",
                                            "--3",
                                            "0x",
                                            "$",
                                            "1 2",
                                            std::string(3000, '9'),
                                            "1e5",
                                            "-0x"};
    const std::vector<std::string>& pool = Kind == TimeKind ? times : integers;
    if (FRandom() % 4 == 0) return Letters(1 + FRandom() % 30);
    return pool[FRandom() % pool.size()];
  }

  TLongTimeFormat FFormat;
  // The fixed seed makes a failing file number point to the same file in the next run.
  std::mt19937 FRandom{8061977};
};

TEST_F(SettingsFileTest, MalformedFilesLoadTheirGoodKeysAndDefaultsForTheRest) {
  // The generator is built once, since a new one per file would repeat the first file each time.
  TMalformedFiles files(LocaleLongTimeFormat());
  for (int i = 0; i < 300; ++i) {
    TMarduneSettings expected{};
    const std::string bytes = files.Next(expected);
    WriteFileBytes(Name, bytes);
    ExpectSettings(Load(Name), expected, "file " + std::to_string(i));
    if (HasFailure()) {
      // Goes one level above the test's own folder, so the file does not depend on that folder's
      // life. FAIL then leaves the test, so a later file cannot overwrite it.
      WriteFileBytes(Folder.Path() + "\\..\\hushvale-malformed.ini", bytes);
      FAIL() << "kept as hushvale-malformed.ini in the temporary folder";
    }
  }
}

}  // namespace
