/*
 * Builds the notice texts from plain values, without reading the clock: 5 March 2024 at 7:09 gives
 * "05/03/2024 - 07:09 - ".
 */
#include "MarduneNoticeText.h"

namespace {
std::string TwoDigits(int Value) {
  std::string text = std::to_string(Value);
  return text.size() == 1 ? "0" + text : text;
}
}  // namespace

std::string TimeStampOf(int Year, int Month, int Day, int Hour, int Minute) {
  return TwoDigits(Day) + "/" + TwoDigits(Month) + "/" + std::to_string(Year) + " - " +
         TwoDigits(Hour) + ":" + TwoDigits(Minute) + " - ";
}

std::string SoundSentence(bool Muted) {
  return Muted ? "Hushvale has turned the sound OFF" : "Hushvale has turned the sound ON";
}

std::string SoundNoticeText(const std::string& Stamp, bool Muted) {
  // A stamp from TimeStampOf already ends in a blank, so two precede the sentence.
  return Stamp + " " + SoundSentence(Muted);
}
