#include "app/MarduneStartup.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TStartupCase {
  const char* Name;
  TTime Off, On, Now;
  TStartupDecision Decision;
};

void PrintTo(const TStartupCase& Case, std::ostream* Out) { *Out << Case.Name; }

class StartupDecisionTest : public ::testing::TestWithParam<TStartupCase> {};

// Both ends count as outside: at 22:00:00.000 exactly the answer is unmute, one millisecond later
// it is mute.
TEST_P(StartupDecisionTest, MutesOnlyStrictlyInsideTheQuietPeriod) {
  const TStartupCase& c = GetParam();
  EXPECT_EQ(StartupDecision(c.Off, c.On, c.Now), c.Decision);
}

constexpr auto Mute = TStartupDecision::sdMute;
constexpr auto Unmute = TStartupDecision::sdUnmute;
constexpr auto NoDecision = TStartupDecision::sdNone;

// The current times in the tables come from EncodeTime as well, so a time at an end equals it
// exactly and the comparison needs no tolerance.
const TTime TenPm = EncodeTime(22, 0, 0, 0);
const TTime SevenAm = EncodeTime(7, 0, 0, 0);
const TTime OneAm = EncodeTime(1, 0, 0, 0);
const TTime SixAm = EncodeTime(6, 0, 0, 0);
const TTime QuarterPastEight = EncodeTime(8, 15, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    AcrossMidnight, StartupDecisionTest,
    ::testing::Values(
        TStartupCase{"SmallHours", TenPm, SevenAm, EncodeTime(2, 0, 0, 0), Mute},
        TStartupCase{"LastMillisecondBeforeOn", TenPm, SevenAm, EncodeTime(6, 59, 59, 999), Mute},
        TStartupCase{"AtOn", TenPm, SevenAm, EncodeTime(7, 0, 0, 0), Unmute},
        TStartupCase{"Noon", TenPm, SevenAm, EncodeTime(12, 0, 0, 0), Unmute},
        TStartupCase{"AtOff", TenPm, SevenAm, EncodeTime(22, 0, 0, 0), Unmute},
        TStartupCase{"FirstMillisecondAfterOff", TenPm, SevenAm, EncodeTime(22, 0, 0, 1), Mute},
        TStartupCase{"Midnight", TenPm, SevenAm, EncodeTime(0, 0, 0, 0), Mute},
        // A time of day a hair off its millisecond, as a date's fraction gives it.
        TStartupCase{"AtOnAHairEarly", TenPm, SevenAm, SevenAm - 1e-12, Unmute},
        TStartupCase{"AtOffAHairLate", TenPm, SevenAm, TenPm + 1e-12, Unmute}));

INSTANTIATE_TEST_SUITE_P(
    WithinTheDay, StartupDecisionTest,
    ::testing::Values(
        TStartupCase{"BeforeOff", OneAm, SixAm, EncodeTime(0, 30, 0, 0), Unmute},
        TStartupCase{"AtOff", OneAm, SixAm, EncodeTime(1, 0, 0, 0), Unmute},
        TStartupCase{"FirstMillisecondAfterOff", OneAm, SixAm, EncodeTime(1, 0, 0, 1), Mute},
        TStartupCase{"LastMillisecondBeforeOn", OneAm, SixAm, EncodeTime(5, 59, 59, 999), Mute},
        TStartupCase{"AtOn", OneAm, SixAm, EncodeTime(6, 0, 0, 0), Unmute},
        TStartupCase{"LateEvening", OneAm, SixAm, EncodeTime(23, 0, 0, 0), Unmute}));

// Equal times give no decision, whether the current time is before, at or after them.
INSTANTIATE_TEST_SUITE_P(
    EqualSetTimes, StartupDecisionTest,
    ::testing::Values(TStartupCase{"Before", QuarterPastEight, QuarterPastEight,
                                   EncodeTime(3, 0, 0, 0), NoDecision},
                      TStartupCase{"AtThem", QuarterPastEight, QuarterPastEight, QuarterPastEight,
                                   NoDecision},
                      TStartupCase{"After", QuarterPastEight, QuarterPastEight,
                                   EncodeTime(20, 0, 0, 0), NoDecision}));

TEST(EdgeGivenByTest, AMuteIsTheSoundOffEdgesOutcomeAndAnUnmuteTheSoundOnEdges) {
  EXPECT_EQ(EdgeGivenBy(Mute), TScheduleEdge::seSoundOff);
  EXPECT_EQ(EdgeGivenBy(Unmute), TScheduleEdge::seSoundOn);
  EXPECT_EQ(EdgeGivenBy(NoDecision), std::nullopt);
}

}  // namespace
