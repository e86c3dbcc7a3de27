/*
 * Stamps a notice from a single reading of the local time and sets the balloon's text before
 * showing it.
 */
#include "MarduneNotices.h"

#include "MarduneNoticeText.h"

#include <windows.h>

std::string TimeStampText() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return TimeStampOf(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
}

void ShowSoundNotice(TacTrayIcon& TrayIcon, bool Muted) {
  TrayIcon.Win2kInfoBalloon().SetText(SoundNoticeText(TimeStampText(), Muted));
  TrayIcon.ShowBalloon();
}
