/*
 * Compares plain times of day: with Off 22:00 and On 7:00, Now 23:00 gives sdMute.
 */
#include "MarduneStartup.h"

TStartupDecision StartupDecision(TTime Off, TTime On, TTime Now) {
  if (On == Off) return TStartupDecision::sdNone;
  const bool insideQuietPeriod = On < Off ? Now < On || Now > Off : Now > Off && Now < On;
  return insideQuietPeriod ? TStartupDecision::sdMute : TStartupDecision::sdUnmute;
}
