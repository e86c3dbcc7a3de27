/*
 * Checks the settings a balloon starts with and how it stores its text: cut to the first 255
 * characters, and replaced as a whole by the next text.
 */
#include "lib/Win2kInfoBalloon.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

TEST(Win2kInfoBalloonTest, ShowsForTenSecondsWithSoundUnlessToldOtherwise) {
  const TacWin2kInfoBalloon balloon;
  EXPECT_EQ(balloon.Timeout(), 10000u);
  EXPECT_FALSE(balloon.NoSound());
  EXPECT_EQ(balloon.Text(), "");
}

struct TextCase {
  std::size_t Length;
  std::size_t Kept;
};

void PrintTo(const TextCase& Case, std::ostream* Out) {
  *Out << Case.Length << " characters keep " << Case.Kept;
}

class BalloonTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BalloonTextTest, KeepsTheFirst255Characters) {
  std::string text;
  // A run of changing letters shows which part was kept; equal characters would prove the length
  // alone.
  for (std::size_t i = 0; i < GetParam().Length; ++i) text += static_cast<char>('a' + i % 26);
  TacWin2kInfoBalloon balloon;
  balloon.SetText(text);
  EXPECT_EQ(balloon.Text(), text.substr(0, GetParam().Kept));
}

// 254, 255 and 256 lie around the limit, where an error of one would show.
INSTANTIATE_TEST_SUITE_P(Lengths, BalloonTextTest,
                         ::testing::Values(TextCase{0, 0}, TextCase{60, 60}, TextCase{254, 254},
                                           TextCase{255, 255}, TextCase{256, 255},
                                           TextCase{1000, 255}));

TEST(Win2kInfoBalloonTest, ANewTextReplacesTheOldOneWhole) {
  TacWin2kInfoBalloon balloon;
  // The longer text comes first, so any remainder of it behind "short" would be noticed.
  balloon.SetText(std::string(300, 'x'));
  balloon.SetText("short");
  EXPECT_EQ(balloon.Text(), "short");
}

}  // namespace
