// The default playback endpoint, which carries the machine's master volume.
#pragma once

#include "lib/ComPtr.h"

#include <windows.h>
#include <endpointvolume.h>

// The result of the first call that failed (REGDB_E_CLASSNOTREG where the
// system has no endpoint API, E_NOTFOUND where it has no playback device), or
// S_OK with Volume set. COM must be initialised on the calling thread.
HRESULT OpenDefaultEndpointVolume(TComPtr<IAudioEndpointVolume>& Volume);
