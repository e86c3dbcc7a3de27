/*
 * Pins down the text of the sound notice in two steps: TimeStampOf turns date and time parts into
 * a stamp, and SoundNoticeText puts the sentence for sound off or on behind it.
 */
#include "app/MarduneNoticeText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct StampCase {
  int Year, Month, Day, Hour, Minute;
  const char* Stamp;
};

// The quotes make the stamp's trailing space visible in a failure message.
void PrintTo(const StampCase& Case, std::ostream* Out) { *Out << '"' << Case.Stamp << '"'; }

class TimeStampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(TimeStampTest, DayMonthYearThenTwentyFourHourTime) {
  const StampCase& c = GetParam();
  EXPECT_EQ(TimeStampOf(c.Year, c.Month, c.Day, c.Hour, c.Minute), c.Stamp);
}

// Day, month, hour and minute are padded to two digits, while the year is written as it is, so 999
// stays three digits and 12345 five. March 5 shows the order: 05/03.
INSTANTIATE_TEST_SUITE_P(Dates, TimeStampTest,
                         ::testing::Values(StampCase{2024, 3, 5, 7, 30, "05/03/2024 - 07:30 - "},
                                           StampCase{2024, 12, 31, 23, 59, "31/12/2024 - 23:59 - "},
                                           StampCase{2025, 1, 1, 0, 5, "01/01/2025 - 00:05 - "},
                                           StampCase{2003, 2, 9, 4, 6, "09/02/2003 - 04:06 - "},
                                           StampCase{2010, 10, 10, 10, 10, "10/10/2010 - 10:10 - "},
                                           StampCase{2001, 11, 30, 12, 0, "30/11/2001 - 12:00 - "},
                                           StampCase{999, 6, 15, 13, 45, "15/06/999 - 13:45 - "},
                                           StampCase{12345, 7, 4, 1, 2, "04/07/12345 - 01:02 - "}));

TEST(SoundNoticeTextTest, MuteNoticeIsTheStampFollowedByTheOffSentence) {
  const std::string stamp = TimeStampOf(2024, 3, 5, 7, 30);
  // Two spaces precede the name: one ends the stamp, the other starts the sentence. True selects
  // OFF.
  EXPECT_EQ(SoundNoticeText(stamp, true),
            "05/03/2024 - 07:30 -  Hushvale has turned the sound OFF");
}

TEST(SoundNoticeTextTest, UnmuteNoticeIsTheStampFollowedByTheOnSentence) {
  const std::string stamp = TimeStampOf(2024, 12, 31, 23, 59);
  EXPECT_EQ(SoundNoticeText(stamp, false),
            "31/12/2024 - 23:59 -  Hushvale has turned the sound ON");
}

}  // namespace
