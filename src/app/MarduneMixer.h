// Muting and unmuting the master volume.
#pragma once

#include <windows.h>
#include <mmsystem.h>

// Finds the mute control of the speakers line of a mixer device and fills
// Control with it: 0, or the result of the lookup that failed.
MMRESULT GetMasterMuteControl(UINT Mixer, MIXERCONTROLA& Control);

// Mutes (Mute) or unmutes the master volume; raises on failure. The state is
// never read first, and every call looks its device up afresh.
void SetMasterMuteValue(bool Mute);
