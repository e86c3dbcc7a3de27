// What the master-volume mute calls of the system: the default playback
// endpoint's volume and the three multimedia mixer functions.
#pragma once

#include "lib/ComPtr.h"

#include <windows.h>
#include <mmsystem.h>
#include <endpointvolume.h>

#include <functional>

struct TMasterVolumeApi {
  // Opens the volume of the default playback endpoint (console role).
  std::function<HRESULT(TComPtr<IAudioEndpointVolume>& Volume)> OpenEndpointVolume;
  std::function<HRESULT(IAudioEndpointVolume& Volume, BOOL Mute)> SetEndpointMute;
  std::function<MMRESULT(HMIXEROBJ Mixer, LPMIXERLINEA Line, DWORD Flags)> GetLineInfo;
  std::function<MMRESULT(HMIXEROBJ Mixer, LPMIXERLINECONTROLSA Controls, DWORD Flags)>
      GetLineControls;
  std::function<MMRESULT(HMIXEROBJ Mixer, LPMIXERCONTROLDETAILS Details, DWORD Flags)>
      SetControlDetails;
};

// Bound to the system's functions; tests put others in their place.
TMasterVolumeApi& MasterVolumeApi();
