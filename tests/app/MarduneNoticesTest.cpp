/*
 * Checks that the notice text is stamped with the local time and that ShowSoundNotice delivers it
 * through the tray icon's balloon. The clock is not replaced: a reference is taken before and
 * after the code runs, and the result must equal one of them. For the balloon, ShellNotifyIcon()
 * is swapped for a recorder, which keeps the messages from the real notification area while the
 * fixture is in place.
 */
#include "app/MarduneNotices.h"

#include "app/MarduneNoticeText.h"
#include "lib/ShellNotify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seconds are dropped, so two times within the same minute give the same stamp.
std::string StampOf(const SYSTEMTIME& Time) {
  return TimeStampOf(Time.wYear, Time.wMonth, Time.wDay, Time.wHour, Time.wMinute);
}

// The local time reached another way: the universal time moved into the
// machine's zone.
SYSTEMTIME LocalTimeFromUniversal() {
  SYSTEMTIME universal, local;
  GetSystemTime(&universal);
  EXPECT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local));
  return local;
}

TEST(TimeStampTextTest, StampsTheLocalDateAndTime) {
  TIME_ZONE_INFORMATION zone;
  const DWORD kind = GetTimeZoneInformation(&zone);
  // Universal time is local time plus this bias in minutes, so Kolkata, five and a half hours
  // ahead, gives -330.
  const LONG bias = zone.Bias + (kind == TIME_ZONE_ID_DAYLIGHT   ? zone.DaylightBias
                                 : kind == TIME_ZONE_ID_STANDARD ? zone.StandardBias
                                                                 : 0);
  ASSERT_NE(bias, 0) << "the local time is the universal time here, so the stamp cannot show which "
                        "one it took; run this test in another time zone (TZ=Asia/Kolkata)";
  const SYSTEMTIME before = LocalTimeFromUniversal();
  const std::string stamp = TimeStampText();
  const SYSTEMTIME after = LocalTimeFromUniversal();
  // A minute may turn between the readings.
  EXPECT_TRUE(stamp == StampOf(before) || stamp == StampOf(after)) << stamp;
}

// The main window's icon with its balloon settings, in front of a notification
// area that keeps what it is sent.
class SoundNoticeTest : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    FSaved = ShellNotifyIcon();
    // The structure is copied because the caller's may not outlast the call; TRUE reports success
    // to the icon.
    ShellNotifyIcon() = [this](DWORD Message, PNOTIFYICONDATAA Data) {
      Messages.push_back(Message);
      Sent.push_back(*Data);
      return TRUE;
    };
    Icon = New<TacTrayIcon>(&FOwner);
    Icon->SetHint("Hushvale");
    TacWin2kInfoBalloon& balloon = Icon->Win2kInfoBalloon();
    balloon.SetEnabled(true);
    balloon.SetIcon(TBalloonIcon::iiInfo);
    balloon.SetTitle("Hushvale");
    balloon.SetTimeout(10000);
  }

  void TearDown() override {
    // Freed while the recorder is still in place, so whatever the icon sends on its way out does
    // not reach the system.
    Free(Icon);
    ShellNotifyIcon() = FSaved;
  }

  TacTrayIcon* Icon = nullptr;
  std::vector<DWORD> Messages;
  std::vector<NOTIFYICONDATAA> Sent;

private:
  TComponent FOwner{nullptr};
  TShellNotifyIcon FSaved;
};

TEST_P(SoundNoticeTest, ShowsTheStampedNoticeInTheIconsBalloon) {
  const bool muted = GetParam();
  const std::string sentence =
      muted ? " Hushvale has turned the sound OFF" : " Hushvale has turned the sound ON";
  // Setting up the icon may already have sent messages, and the count below must cover the notice
  // alone.
  Sent.clear();
  Messages.clear();

  const std::string before = TimeStampText();
  ShowSoundNotice(*Icon, muted);
  const std::string after = TimeStampText();

  ASSERT_EQ(Sent.size(), 1u);
  // Messages and Sent grow together, so the size check above covers this index too.
  EXPECT_EQ(Messages[0], static_cast<DWORD>(NIM_MODIFY));
  const std::string shown = Sent[0].szInfo;
  EXPECT_TRUE(shown == before + sentence || shown == after + sentence) << shown;
  EXPECT_EQ(Icon->Win2kInfoBalloon().Text(), shown);
  EXPECT_TRUE(Sent[0].uFlags & NIF_INFO);
  EXPECT_STREQ(Sent[0].szInfoTitle, "Hushvale");
  EXPECT_EQ(Sent[0].dwInfoFlags, static_cast<DWORD>(NIIF_INFO));
  EXPECT_EQ(Sent[0].uTimeout, 10000u);
}

INSTANTIATE_TEST_SUITE_P(MutedAndUnmuted, SoundNoticeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                           return std::string(Info.param ? "Muted" : "Unmuted");
                         });

}  // namespace
