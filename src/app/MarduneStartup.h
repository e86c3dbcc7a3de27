// Whether the sound must be muted or unmuted when the program starts, from the
// two set times and the current time of day.
#pragma once

#include "app/MarduneSchedule.h"
#include "lib/DateUtils.h"

#include <optional>

enum class TStartupDecision { sdNone, sdMute, sdUnmute };

// Off and On are the Sound Off and Sound On times (whole seconds), Now the
// current time of day with its milliseconds. The quiet period runs from Off to
// On, across midnight when On is earlier in the day; the sound is muted only
// strictly inside it, so a start at either end unmutes. Equal set times make no
// quiet period, and nothing is decided.
TStartupDecision StartupDecision(TTime Off, TTime On, TTime Now);

// The schedule's edge whose outcome a decision gives: a mute is the Sound Off
// edge's, an unmute the Sound On edge's.
std::optional<TScheduleEdge> EdgeGivenBy(TStartupDecision Decision);
