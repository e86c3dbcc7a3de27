// What the spin editors make of text: the integer an edit's text stands for,
// a step of the arrows, and the picker's time format built from the locale's.
#pragma once

#include <string>

// The integer Text holds (decimal, optional sign, blanks around it allowed),
// within [Min, Max] when Min differs from Max; a text that is no such number
// of the int range stands for Min.
int SpinEditValue(const std::string& Text, int Min, int Max);

// Value moved by Delta, within [Min, Max] when Min differs from Max and
// within the int range always.
int SpinEditStep(int Value, int Delta, int Min, int Max);

// The date-and-time picker's format for a locale time format such as
// "h:mm:ss tt": the letters h, H, m, s and t stay fields, everything else
// becomes quoted literal text. Without seconds, the seconds field goes, with
// the separator before it.
std::string PickerTimeFormat(const std::string& LocaleFormat, bool ShowSeconds);
