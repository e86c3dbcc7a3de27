/*
 * Writes and reads settings through TIniFile in a temporary folder and compares them with the
 * bytes on disk. Round trips use a second object, so that values have to come from the file and
 * not from the writer's memory. Other tests feed in hand-written text, ask for missing entries and
 * make writes fail, checking the default or the exception that results.
 */
#include "lib/IniFiles.h"

#include "TempFolder.h"
#include "../native/TimeOfDay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

class IniFileTest : public ::testing::Test {
protected:
  TTempFolder Folder;
  // Must stay declared after Folder, which has to exist before it can give the path.
  const std::string Name = Folder.File("Hushvale.ini");
};

TEST_F(IniFileTest, MakingAndFreeingTheObjectTouchesNoFile) {
  { TIniFile ini(Name); }
  EXPECT_FALSE(FileExists(Name));
}

TEST_F(IniFileTest, EachWriteReachesTheFileAtOnce) {
  TIniFile ini(Name);
  ini.WriteString("Monitor", "AwayTimeMinutes", "17");
  // The bytes are read while the object still lives, so the write can't have waited for its
  // destructor.
  const std::string bytes = FileBytes(Name);
  EXPECT_NE(bytes.find("[Monitor]"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("AwayTimeMinutes=17"), std::string::npos) << bytes;
}

TEST_F(IniFileTest, ValuesReadBackAsWrittenThroughAnotherObject) {
  {
    TIniFile ini(Name);
    ini.WriteString("Time", "Text", "hello world");
    // The two ends of the 32-bit range, where a lost sign or an overflow would show.
    ini.WriteInteger("Monitor", "Low", std::numeric_limits<std::int32_t>::min());
    ini.WriteInteger("Monitor", "High", 2147483647);
    ini.WriteBool("Monitor", "Off", false);
    ini.WriteBool("Monitor", "On", true);
    // The last part, 750, doesn't survive: the text in the file follows the object's time format,
    // and the value reads back as 22:20:30 exactly.
    ini.WriteTime("Time", "When", At(22, 20, 30, 750));
    // Writing a key again replaces its value instead of adding a second entry.
    ini.WriteString("Time", "Text", "replaced");
  }
  TIniFile ini(Name);
  EXPECT_EQ(ini.ReadString("Time", "Text", "none"), "replaced");
  EXPECT_EQ(ini.ReadInteger("Monitor", "Low", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ini.ReadInteger("Monitor", "High", 0), 2147483647);
  EXPECT_EQ(ini.ReadString("Monitor", "Off", "none"), "0");
  EXPECT_EQ(ini.ReadString("Monitor", "On", "none"), "1");
  EXPECT_FALSE(ini.ReadBool("Monitor", "Off", true));
  EXPECT_TRUE(ini.ReadBool("Monitor", "On", false));
  EXPECT_EQ(ini.ReadString("Time", "When", "none"),
            FormatTimeText(At(22, 20, 30), ini.TimeFormat()));
  EXPECT_EQ(ini.ReadTime("Time", "When", 0), At(22, 20, 30));
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
  TIniFile ini(Name);
  // The reads go through the cases in turn: no file at all, then, once SoundOn is written, a
  // missing key in an existing section and a missing section.
  EXPECT_EQ(ini.ReadString("Time", "SoundOff", "fallback"), "fallback");
  EXPECT_EQ(ini.ReadInteger("Monitor", "AwayTimeClicks", 300000), 300000);
  ini.WriteString("Time", "SoundOn", "x");
  EXPECT_EQ(ini.ReadString("Time", "SoundOff", "fallback"), "fallback");
  EXPECT_EQ(ini.ReadString("Monitor", "SoundOn", "fallback"), "fallback");
  // The key exists here, but its text "x" is no time, and that gives the default as well.
  EXPECT_EQ(ini.ReadTime("Time", "SoundOn", At(4, 5, 6)), At(4, 5, 6));
}

TEST_F(IniFileTest, ReadsAHandWrittenFile) {
  // The text mixes a comment line, blanks around the equals sign and the value, hexadecimal and
  // negative numbers, and a last line ending without a carriage return.
  WriteFileBytes(Name,
                 "; kept by hand\r\n[Time]\r\nSoundOff = 21:15:00\r\n\r\n[Monitor]\r\n"
                 "MonitorOff=0x0\r\nAwayTimeClicks=  0x7530  \r\nAwayTimeMinutes=-3\n");
  TIniFile ini(Name);
  EXPECT_EQ(ini.ReadTime("Time", "SoundOff", 0), At(21, 15, 0));
  EXPECT_FALSE(ini.ReadBool("Monitor", "MonitorOff", true));
  // 0x7530 is 7 * 4096 + 5 * 256 + 3 * 16 = 30000; the blanks around it don't matter.
  EXPECT_EQ(ini.ReadInteger("Monitor", "AwayTimeClicks", 0), 30000);
  EXPECT_EQ(ini.ReadInteger("Monitor", "AwayTimeMinutes", 0), -3);
}

TEST_F(IniFileTest, ReadsAtMost2047CharactersOfAValue) {
  std::string value;
  // The changing letters reveal a piece taken from the wrong place, which a row of equal
  // characters would hide. Of the 3000 written, the first 2047 come back.
  for (int i = 0; i < 3000; ++i) value += static_cast<char>('a' + i % 26);
  TIniFile ini(Name);
  ini.WriteString("Time", "Long", value);
  EXPECT_EQ(ini.ReadString("Time", "Long", ""), value.substr(0, 2047));
}

// Tries one write and returns the exception's message, adding one to Raised. Without an exception
// it returns a text that matches no expected message, so the comparison fails.
std::string RefusalOf(TIniFile& Ini, int& Raised) {
  try {
    Ini.WriteInteger("Monitor", "AwayTimeMinutes", 9);
  } catch (const EIniFileException& e) {
    ++Raised;
    return e.Message();
  }
  return "no exception";
}

TEST_F(IniFileTest, AWriteIntoAMissingFolderRaisesWithTheFullPath) {
  // The write doesn't create the missing folder, so it has nowhere to put the file.
  const std::string name = Folder.File("missing\\Hushvale.ini");
  int raised = 0;
  {
    TIniFile ini(name);
    EXPECT_EQ(RefusalOf(ini, raised), "Unable to write to " + name);
  }
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(FileExists(name));
}

TEST_F(IniFileTest, AWriteIntoAFileLockedAgainstWritingRaisesAndLeavesItAlone) {
  const std::string before = "[Monitor]\r\nAwayTimeMinutes=4\r\n";
  WriteFileBytes(Name, before);
  int raised = 0;
  {
    // The lock keeps writers out but lets readers in, so the old value 4 can still be read after
    // the refusal. It ends with the block, before the bytes are compared.
    TWriteLock lock(Name);
    ASSERT_TRUE(lock.Held());
    TIniFile ini(Name);
    EXPECT_EQ(RefusalOf(ini, raised), "Unable to write to " + Name);
    EXPECT_EQ(ini.ReadInteger("Monitor", "AwayTimeMinutes", 0), 4);
  }
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(FileBytes(Name), before);
}

}  // namespace
