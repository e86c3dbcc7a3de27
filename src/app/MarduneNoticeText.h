// The texts of the stamped sound notices, from given date and time parts.
#pragma once

#include <string>

// "dd/mm/yyyy - hh:mm - ": day, month, hours and minutes in two digits, the
// year in as many as it has; always this order and a 24-hour clock, whatever
// the user's locale says.
std::string TimeStampOf(int Year, int Month, int Day, int Hour, int Minute);

// The sentence of a mute or an unmute, as the notices and the Sound commands
// show it.
std::string SoundSentence(bool Muted);

// The stamp followed by a blank and the sentence of a mute or an unmute.
std::string SoundNoticeText(const std::string& Stamp, bool Muted);
