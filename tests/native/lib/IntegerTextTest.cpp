/*
 * Checks the conversion of text to a 32-bit integer in two ways: tables of texts with the number
 * each should give, and random texts compared with a reading by std::stoll. The tables go through
 * StrToIntDef, where a refused text shows up as the fallback passed in. TryStrToInt is checked
 * both for its answer and for what it leaves in the output variable.
 */
#include "lib/IntegerText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace {

// Must differ from every number the accepted cases expect, or a refusal there would pass for a
// correct reading.
const std::int32_t Default = 7777;

struct TIntegerCase {
  std::string Text;
  std::int32_t Expected;
};

void PrintTo(const TIntegerCase& Case, std::ostream* Out) { *Out << '"' << Case.Text << '"'; }

class StrToIntDefTest : public ::testing::TestWithParam<TIntegerCase> {};

TEST_P(StrToIntDefTest, ConvertsOrGivesTheDefault) {
  EXPECT_EQ(StrToIntDef(GetParam().Text, Default), GetParam().Expected);
}

const std::int32_t Max = std::numeric_limits<std::int32_t>::max();
const std::int32_t Min = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Decimal, StrToIntDefTest,
    ::testing::Values(TIntegerCase{"0", 0}, TIntegerCase{"42", 42}, TIntegerCase{"-1", -1},
                      TIntegerCase{"+17", 17}, TIntegerCase{"00012", 12},
                      TIntegerCase{"  123  ", 123}, TIntegerCase{"\t-5\t", -5},
                      TIntegerCase{"300000", 300000}, TIntegerCase{"2147483647", Max},
                      TIntegerCase{"-2147483648", Min}, TIntegerCase{"-0", 0}));

// Hexadecimal digits give the 32-bit pattern, not a magnitude: 0x80000000 is Min and 0xFFFFFFFF is
// -1, though the same numbers in decimal are refused. Leading zeros do not count towards the
// width.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, StrToIntDefTest,
    ::testing::Values(TIntegerCase{"0x1F", 31}, TIntegerCase{"0X1f", 31}, TIntegerCase{"$ff", 255},
                      TIntegerCase{"0x0000000000FF", 255}, TIntegerCase{"0x7FFFFFFF", Max},
                      TIntegerCase{"0x80000000", Min}, TIntegerCase{"0xFFFFFFFF", -1},
                      TIntegerCase{"-0x10", -16}, TIntegerCase{"+0x10", 16},
                      TIntegerCase{" 0xAbC ", 0xABC}));

// The length given for the last text keeps its null character; without it the string would end
// there and be the valid "1". A newline is refused although tabs and spaces around a number are
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Refused, StrToIntDefTest,
    ::testing::Values(
        TIntegerCase{"", Default}, TIntegerCase{"   ", Default},
        TIntegerCase{"2147483648", Default}, TIntegerCase{"-2147483649", Default},
        TIntegerCase{"99999999999999999999", Default},
        TIntegerCase{std::string(3000, '9'), Default}, TIntegerCase{"0x100000000", Default},
        TIntegerCase{"0x", Default}, TIntegerCase{"$", Default}, TIntegerCase{"-", Default},
        TIntegerCase{"1 2", Default}, TIntegerCase{"12a", Default}, TIntegerCase{"abc", Default},
        TIntegerCase{"- 5", Default}, TIntegerCase{"--5", Default}, TIntegerCase{"+-5", Default},
        TIntegerCase{"1.5", Default}, TIntegerCase{"1e3", Default}, TIntegerCase{"0x1G", Default},
        TIntegerCase{"x10", Default}, TIntegerCase{"0x-1", Default}, TIntegerCase{"1\n", Default},
        TIntegerCase{std::string("1\0", 2), Default}));

TEST(TryStrToIntTest, LeavesTheValueAloneWhenItRefuses) {
  std::int32_t value = 55;
  EXPECT_FALSE(TryStrToInt("junk", value));
  EXPECT_EQ(value, 55);
  EXPECT_TRUE(TryStrToInt("-66", value));
  EXPECT_EQ(value, -66);
}

// Random texts of the characters numbers are made of: every decimal the
// standard library reads within the 32-bit range is read alike, and nothing
// else is read as a decimal.
TEST(TryStrToIntTest, AgreesWithTheStandardLibraryOnDecimalTexts) {
  std::mt19937 random(1221);
  // Leaves out "x", "$" and letters: TryStrToInt could take such a text as hexadecimal, which the
  // decimal reference below does not know.
  const std::string alphabet = "0123456789+- ";
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    // Up to 13 characters, so some texts exceed the ten digits of the 32-bit limits.
    const int length = static_cast<int>(random() % 14);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    std::int32_t value = Default;
    const bool read = TryStrToInt(text, value);

    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    // A text of blanks has no first character to start from, and substr would throw on npos.
    const std::string core = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    bool decimal = !core.empty();
    for (std::size_t i = 0; i < core.size(); ++i) {
      const bool sign = core[i] == '+' || core[i] == '-';
      // Checked by hand because std::stoll stops at the first character it can't use: it would
      // read "1-2" as 1 instead of refusing it.
      if ((sign && i != 0) || (!sign && (core[i] < '0' || core[i] > '9'))) decimal = false;
    }
    if (core == "+" || core == "-") decimal = false;
    long long reference = 0;
    if (decimal) {
      try {
        reference = std::stoll(core);
      } catch (const std::out_of_range&) {
        decimal = false;
      }
    }
    // The reference stays 0 for a text that is no decimal, and 0 is in range, so the flag has to
    // be tested too.
    const bool inRange = decimal && reference >= Min && reference <= Max;
    ASSERT_EQ(read, inRange) << '"' << text << '"';
    if (read) {
      ASSERT_EQ(value, reference) << '"' << text << '"';
    }
  }
}

}  // namespace
