// The local date and time that the main window reads: the system's, unless a
// test has put another clock in its place.
#pragma once

#include "app/MarduneSchedule.h"
#include "lib/DateUtils.h"

#include <functional>

std::function<TDateTime()>& MainWindowClock();

// The current local time of day through that clock, with milliseconds.
TTime CurrentTimeOfDay();

// A local date and time in whole seconds.
TLocalSeconds WholeLocalSeconds(TDateTime Value);

// The current local date and time through that clock, in whole seconds.
TLocalSeconds CurrentLocalSeconds();
