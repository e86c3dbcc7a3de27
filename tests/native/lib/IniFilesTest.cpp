/*
 * Checks how typed values pass through the text of an ini file held in memory, both ways. The
 * fixture puts raw text straight into the map and looks it up there again, so reading and writing
 * are each tested without relying on the other.
 */
#include "lib/IniFiles.h"

#include "../MemoryIniFile.h"
#include "../TimeOfDay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

class CustomIniFileTest : public ::testing::Test {
protected:
  void Set(const std::string& Value) { Ini.Values[{"Sec", "Key"}] = Value; }
  // Gives a marker for a missing key, so that a comparison fails instead of following a null
  // pointer.
  std::string Written() const {
    const std::string* value = Ini.Find("Sec", "Key");
    return value ? *value : "<missing>";
  }

  TMemoryIniFile Ini;
};

// The whole text has to be a number: 12 monkeys gives the default, not 12. Hexadecimal is taken,
// so 0x10 is 16.
TEST_F(CustomIniFileTest, ReadIntegerGivesTheDefaultForMissingOrJunkValues) {
  EXPECT_EQ(Ini.ReadInteger("Sec", "Key", 4321), 4321);
  Set("");
  EXPECT_EQ(Ini.ReadInteger("Sec", "Key", 4321), 4321);
  Set("12 monkeys");
  EXPECT_EQ(Ini.ReadInteger("Sec", "Key", 4321), 4321);
  Set("0x10");
  EXPECT_EQ(Ini.ReadInteger("Sec", "Key", 4321), 16);
  Set("-250");
  EXPECT_EQ(Ini.ReadInteger("Sec", "Key", 4321), -250);
  EXPECT_EQ(Ini.ReadInteger("Sec", "Other", 99), 99);
  EXPECT_EQ(Ini.ReadInteger("Other", "Key", 98), 98);
}

TEST_F(CustomIniFileTest, WriteIntegerWritesSignedDecimals) {
  // The smallest value has no positive counterpart in 32 bits, so code that negates before it
  // prints would go wrong here.
  Ini.WriteInteger("Sec", "Key", std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Written(), "-2147483648");
  Ini.WriteInteger("Sec", "Key", 300000);
  EXPECT_EQ(Written(), "300000");
}

struct TBoolCase {
  const char* Text;  // nullptr: no key
  bool FromTrue;     // read with the default true
  bool FromFalse;    // read with the default false
};

void PrintTo(const TBoolCase& Case, std::ostream* Out) {
  *Out << (Case.Text ? Case.Text : "<missing>");
}

class ReadBoolTest : public ::testing::TestWithParam<TBoolCase> {};

// Each text is read with both defaults, which tells a parsed value from a fallback: junk follows
// the default, 2 does not. 0x100 has a zero low byte and must still be true.
TEST_P(ReadBoolTest, IsTrueForEveryIntegerButZero) {
  TMemoryIniFile ini;
  if (GetParam().Text) ini.Values[{"Monitor", "MonitorOff"}] = GetParam().Text;
  EXPECT_EQ(ini.ReadBool("Monitor", "MonitorOff", true), GetParam().FromTrue);
  EXPECT_EQ(ini.ReadBool("Monitor", "MonitorOff", false), GetParam().FromFalse);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBoolTest,
    ::testing::Values(TBoolCase{"1", true, true}, TBoolCase{"0", false, false},
                      TBoolCase{"2", true, true}, TBoolCase{"-1", true, true},
                      TBoolCase{"0x0", false, false}, TBoolCase{"0x100", true, true},
                      TBoolCase{"junk", true, false}, TBoolCase{"", true, false},
                      TBoolCase{"true", true, false}, TBoolCase{nullptr, true, false}));

TEST_F(CustomIniFileTest, WriteBoolWritesOneOrZero) {
  Ini.WriteBool("Sec", "Key", true);
  EXPECT_EQ(Written(), "1");
  Ini.WriteBool("Sec", "Key", false);
  EXPECT_EQ(Written(), "0");
}

TEST_F(CustomIniFileTest, ReadTimeParsesInItsFormatOrGivesTheDefault) {
  // Its milliseconds show that the default comes back as it was, not cut to seconds.
  const TTime fallback = At(3, 4, 5, 678);
  EXPECT_EQ(Ini.ReadTime("Sec", "Key", fallback), fallback);
  Set("junk");
  EXPECT_EQ(Ini.ReadTime("Sec", "Key", fallback), fallback);
  Set("25:00:00");
  EXPECT_EQ(Ini.ReadTime("Sec", "Key", fallback), fallback);
  Set("10:20:30 PM");
  EXPECT_EQ(Ini.ReadTime("Sec", "Key", fallback), At(22, 20, 30));
  Set("22:20:30");
  EXPECT_EQ(Ini.ReadTime("Sec", "Key", fallback), At(22, 20, 30));
}

TEST_F(CustomIniFileTest, WriteTimeWritesWholeSecondsInItsFormat) {
  // The 999 milliseconds are dropped; rounding would give 10:20:31.
  Ini.WriteTime("Sec", "Key", At(22, 20, 30, 999));
  EXPECT_EQ(Written(), "10:20:30 PM");

  TMemoryIniFile finnish(TLongTimeFormat{"H.mm.ss", "", ""});
  finnish.WriteTime("Sec", "Key", At(6, 15, 45, 500));
  ASSERT_NE(finnish.Find("Sec", "Key"), nullptr);
  EXPECT_EQ(*finnish.Find("Sec", "Key"), "6.15.45");
}

TEST_F(CustomIniFileTest, ARefusedWriteNamesTheFile) {
  Ini.RefusedIdent = "Key";
  try {
    Ini.WriteInteger("Sec", "Key", 1);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    // The catch takes the base type by reference, so the real type is still there to be checked.
    EXPECT_NE(dynamic_cast<const EIniFileException*>(&e), nullptr);
    EXPECT_EQ(e.Message(), "Unable to write to C:\\Program Files\\Hushvale\\Hushvale.ini");
  }
  EXPECT_EQ(Written(), "<missing>");
}

}  // namespace
