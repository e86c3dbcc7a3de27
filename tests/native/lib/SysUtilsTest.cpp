/*
 * Checks printf-style formatting, an exception that carries a formatted message, and the full stop
 * added to a message before it is shown.
 */
#include "lib/SysUtils.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(FormatTest, FormatsLikePrintf) {
  EXPECT_EQ(Format("error #%d", 11), "error #11");
  EXPECT_EQ(Format("0x%08X", 0x88890004u), "0x88890004");
  // A result of 300 characters has to come back whole, so a short fixed buffer would fail here.
  EXPECT_EQ(Format("%s", std::string(300, 'x').c_str()), std::string(300, 'x'));
}

TEST(ExceptionTest, CreateFmtCarriesTheFormattedMessage) {
  const Exception e = Exception::CreateFmt("Unable to write to %s", "C:\\a.ini");
  EXPECT_EQ(e.Message(), "Unable to write to C:\\a.ini");
  EXPECT_STREQ(e.what(), "Unable to write to C:\\a.ini");
}

struct ReportCase {
  const char* Message;
  const char* Shown;
};

void PrintTo(const ReportCase& Case, std::ostream* Out) { *Out << '"' << Case.Message << '"'; }

class ReportTextTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportTextTest, AddsAFullStopAfterCharactersSortingAfterIt) {
  EXPECT_EQ(ReportText(GetParam().Message), GetParam().Shown);
}

// The last character is compared with the full stop by its code. "5" and "?" sort after it, so
// "Really?" becomes "Really?."; "-" sorts before it and stays bare. An empty text has no last
// character and stays empty.
INSTANTIATE_TEST_SUITE_P(Cases, ReportTextTest,
                         ::testing::Values(ReportCase{"error #5", "error #5."},
                                           ReportCase{"Unable to write", "Unable to write."},
                                           ReportCase{"Done.", "Done."},
                                           ReportCase{"Really?", "Really?."},
                                           ReportCase{"a-", "a-"}, ReportCase{"", ""}));

}  // namespace
