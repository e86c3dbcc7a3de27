/*
 * Keeps one table of system calls, built on first use and returned by reference for replacement.
 */
#include "MarduneVolumeApi.h"

#include "MarduneEndpoint.h"

TMasterVolumeApi& MasterVolumeApi() {
  static TMasterVolumeApi api{
      OpenDefaultEndpointVolume,
      [](IAudioEndpointVolume& Volume, BOOL Mute) { return Volume.SetMute(Mute, nullptr); },
      mixerGetLineInfoA,
      mixerGetLineControlsA,
      mixerSetControlDetails,
  };
  return api;
}
