/*
 * Checks the text helpers of a spin edit and a time picker: reading a typed number, stepping a
 * number, and rewriting a locale's time pattern with its literals quoted. The number helpers share
 * one rule for bounds: they apply when the two ends differ, and equal ends mean there are none.
 * The reading and the pattern run from tables, the stepping from direct calls.
 */
#include "lib/SpinText.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

struct ValueCase {
  const char* Text;
  int Min;
  int Max;
  int Expected;
};

void PrintTo(const ValueCase& Case, std::ostream* Out) {
  *Out << '"' << Case.Text << "\" in [" << Case.Min << ", " << Case.Max << "]";
}

class SpinEditValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SpinEditValueTest, ReadsTheTextsNumber) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(SpinEditValue(c.Text, c.Min, c.Max), c.Expected);
}

// A text that is no 32-bit decimal gives Min, even where Min is above Max, as with 3 and 0.
// Overflow counts as no number rather than as a large one, so 2147483648 gives the lower end 11.
// Hexadecimal is refused too, although StrToIntDef takes "0x10" as 16.
INSTANTIATE_TEST_SUITE_P(Texts, SpinEditValueTest,
                         ::testing::Values(ValueCase{"17", 0, 0, 17}, ValueCase{"-42", 0, 0, -42},
                                           ValueCase{" 9 ", 0, 0, 9}, ValueCase{"+3", 0, 0, 3},
                                           ValueCase{"2147483647", 0, 0, INT_MAX},
                                           ValueCase{"-2147483648", 0, 0, INT_MIN},
                                           // No bounds with equal ends: large values stay as typed.
                                           ValueCase{"100000", 0, 0, 100000},
                                           ValueCase{"100000", 5, 5, 100000},
                                           // Not a number: the lower end.
                                           ValueCase{"", 3, 0, 3}, ValueCase{"abc", 7, 9, 7},
                                           ValueCase{"12x", -4, 0, -4}, ValueCase{"1 2", 0, 0, 0},
                                           ValueCase{"-", 6, 10, 6},
                                           ValueCase{"2147483648", 11, 0, 11},
                                           ValueCase{"99999999999999999999", 8, 0, 8},
                                           ValueCase{"-99999999999999999999", 5, 0, 5},
                                           ValueCase{"0x10", 2, 0, 2},
                                           // Bounds apply once the ends differ.
                                           ValueCase{"50", 1, 10, 10}, ValueCase{"-5", 1, 10, 1},
                                           ValueCase{"4", 1, 10, 4}));

TEST(SpinEditStepTest, StepsWithinBoundsAndTheIntRange) {
  // The arguments are the value, the step, and the lower and upper ends.
  EXPECT_EQ(SpinEditStep(5, 1, 0, 0), 6);
  EXPECT_EQ(SpinEditStep(5, -1, 0, 0), 4);
  EXPECT_EQ(SpinEditStep(0, -1, 0, 0), -1) << "no bounds: below zero too";
  EXPECT_EQ(SpinEditStep(10, 1, 1, 10), 10);
  EXPECT_EQ(SpinEditStep(1, -1, 1, 10), 1);
  // At the ends of the int range the value stays put. Signed overflow is undefined in C++, so the
  // sum can't be formed in an int first and checked afterwards.
  EXPECT_EQ(SpinEditStep(INT_MAX, 1, 0, 0), INT_MAX);
  EXPECT_EQ(SpinEditStep(INT_MIN, -1, 0, 0), INT_MIN);
  // Even a step of 0 applies the bounds, here bringing 30 down to 10.
  EXPECT_EQ(SpinEditStep(30, 0, 1, 10), 10) << "a value out of bounds is brought in";
}

struct FormatCase {
  const char* Locale;
  bool ShowSeconds;
  const char* Expected;
};

void PrintTo(const FormatCase& Case, std::ostream* Out) {
  *Out << '"' << Case.Locale << (Case.ShowSeconds ? "\" with seconds" : "\" without seconds");
}

class PickerTimeFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PickerTimeFormatTest, FieldsStayAndLiteralsAreQuoted) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(PickerTimeFormat(c.Locale, c.ShowSeconds), c.Expected);
}

// Separators become quoted literals, so "h:mm" turns into h':'mm. Leaving out the seconds also
// removes the literal before them and keeps the one after: "H' h 'mm' min 'ss' s'" loses " min "
// with its seconds but keeps " s".
INSTANTIATE_TEST_SUITE_P(
    Formats, PickerTimeFormatTest,
    ::testing::Values(FormatCase{"h:mm:ss tt", true, "h':'mm':'ss' 'tt"},
                      FormatCase{"h:mm:ss tt", false, "h':'mm' 'tt"},
                      FormatCase{"HH:mm:ss", true, "HH':'mm':'ss"},
                      FormatCase{"HH:mm:ss", false, "HH':'mm"},
                      FormatCase{"tt hh.mm.ss", false, "tt' 'hh'.'mm"},
                      FormatCase{"H' h 'mm' min 'ss' s'", true, "H' h 'mm' min 'ss' s'"},
                      FormatCase{"H' h 'mm' min 'ss' s'", false, "H' h 'mm' s'"},
                      // A doubled quote stands for one, in the locale's format and the picker's.
                      FormatCase{"hh:mm:ss 'o''clock' tt", true, "hh':'mm':'ss' o''clock 'tt"},
                      FormatCase{"hh:mm:ss 'o''clock' tt", false, "hh':'mm' o''clock 'tt"}));

}  // namespace
