/*
 * Checks that a file extension is replaced or added, with the rest of the path left as it was.
 */
#include "lib/FileNames.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TFileNameCase {
  const char* FileName;
  const char* Expected;
};

void PrintTo(const TFileNameCase& Case, std::ostream* Out) { *Out << '"' << Case.FileName << '"'; }

class ChangeFileExtTest : public ::testing::TestWithParam<TFileNameCase> {};

TEST_P(ChangeFileExtTest, ReplacesTheExtensionOfTheFileNamePartOnly) {
  EXPECT_EQ(ChangeFileExt(GetParam().FileName, ".ini"), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeFileExtTest,
    ::testing::Values(
        TFileNameCase{"C:\\Program Files\\Hushvale\\Hushvale.exe",
                      "C:\\Program Files\\Hushvale\\Hushvale.ini"},
        TFileNameCase{"C:\\Apps.v2\\Hushvale.exe", "C:\\Apps.v2\\Hushvale.ini"},
        TFileNameCase{"C:\\Apps.v2\\Hushvale", "C:\\Apps.v2\\Hushvale.ini"},
        TFileNameCase{"/opt/apps.d/hushvale", "/opt/apps.d/hushvale.ini"},
        TFileNameCase{"C:/apps.d\\hushvale", "C:/apps.d\\hushvale.ini"},
        TFileNameCase{"C:\\apps\\hush.vale.exe", "C:\\apps\\hush.vale.ini"},
        TFileNameCase{"C:\\apps\\Hushvale.", "C:\\apps\\Hushvale.ini"},
        TFileNameCase{"\\\\server\\share.x\\prog.exe", "\\\\server\\share.x\\prog.ini"},
        TFileNameCase{"C:prog.exe", "C:prog.ini"}, TFileNameCase{"C:prog", "C:prog.ini"},
        TFileNameCase{"X.y:prog", "X.y:prog.ini"}, TFileNameCase{"Hushvale", "Hushvale.ini"},
        TFileNameCase{"Hushvale.exe", "Hushvale.ini"}, TFileNameCase{"", ".ini"}));

// The new extension brings its own dot, so .cfg is put in as it is.
TEST(ChangeFileExtTest, PutsInTheGivenExtension) {
  EXPECT_EQ(ChangeFileExt("C:\\a\\prog.exe", ".cfg"), "C:\\a\\prog.cfg");
  EXPECT_EQ(ChangeFileExt("C:\\a\\prog.exe", ""), "C:\\a\\prog");
}

}  // namespace
