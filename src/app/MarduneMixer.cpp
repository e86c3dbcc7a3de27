#include "MarduneMixer.h"

#include "MarduneVolumeApi.h"
#include "lib/SysUtils.h"

#if !defined(_WIN64)
// The records as the 32-bit multimedia system defines them.
static_assert(sizeof(MIXERLINEA) == 168, "MIXERLINEA");
static_assert(sizeof(MIXERLINECONTROLSA) == 24, "MIXERLINECONTROLSA");
static_assert(sizeof(MIXERCONTROLA) == 148, "MIXERCONTROLA");
static_assert(sizeof(MIXERCONTROLDETAILS) == 24, "MIXERCONTROLDETAILS");
#endif

namespace {

// HRESULT_FROM_WIN32(ERROR_NOT_FOUND), which GetDefaultAudioEndpoint returns
// when there is no playback device; mingw-w64 does not name it.
const HRESULT EndpointNotFound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

// The mixer device identifier stands where the functions take a handle.
HMIXEROBJ MixerObject(UINT Mixer) {
  return reinterpret_cast<HMIXEROBJ>(static_cast<UINT_PTR>(Mixer));
}

void SetMixerMuteValue(bool Mute) {
  MIXERCONTROLA control;
  MMRESULT result = GetMasterMuteControl(0, control);
  if (result == MMSYSERR_NOERROR) {
    MIXERCONTROLDETAILS_BOOLEAN value;
    // All bits set, as the mixer's own Boolean true.
    value.fValue = Mute ? -1 : 0;
    MIXERCONTROLDETAILS details;
    details.cbStruct = sizeof details;
    details.dwControlID = control.dwControlID;
    details.cChannels = 1;
    details.cMultipleItems = 0;
    details.cbDetails = sizeof value;
    details.paDetails = &value;
    result = MasterVolumeApi().SetControlDetails(
        MixerObject(0), &details, MIXER_OBJECTF_MIXER | MIXER_SETCONTROLDETAILSF_VALUE);
  }
  if (result != MMSYSERR_NOERROR)
    throw Exception::CreateFmt("SetMasterMuteValue failure, multimedia system error #%d",
                               static_cast<int>(result));
}

}  // namespace

MMRESULT GetMasterMuteControl(UINT Mixer, MIXERCONTROLA& Control) {
  TMasterVolumeApi& api = MasterVolumeApi();
  MIXERLINEA line{};
  line.cbStruct = sizeof line;
  line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
  const MMRESULT result = api.GetLineInfo(MixerObject(Mixer), &line,
                                          MIXER_OBJECTF_MIXER | MIXER_GETLINEINFOF_COMPONENTTYPE);
  if (result != MMSYSERR_NOERROR) return result;

  MIXERLINECONTROLSA request{};
  request.cbStruct = sizeof request;
  request.dwLineID = line.dwLineID;
  request.dwControlType = MIXERCONTROL_CONTROLTYPE_MUTE;
  request.cControls = 1;
  request.cbmxctrl = sizeof Control;
  request.pamxctrl = &Control;
  return api.GetLineControls(MixerObject(Mixer), &request,
                             MIXER_OBJECTF_MIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE);
}

void SetMasterMuteValue(bool Mute) {
  // Since Vista the mixer functions reach only this program's own audio
  // session, so the machine's master volume is the default playback
  // endpoint's. The mixer remains the way where there is no endpoint API
  // (before Vista) or no playback endpoint.
  TMasterVolumeApi& api = MasterVolumeApi();
  TComPtr<IAudioEndpointVolume> volume;
  HRESULT result = api.OpenEndpointVolume(volume);
  if (result == REGDB_E_CLASSNOTREG || result == EndpointNotFound) {
    SetMixerMuteValue(Mute);
    return;
  }
  if (SUCCEEDED(result)) result = api.SetEndpointMute(*volume, Mute ? TRUE : FALSE);
  if (FAILED(result))
    throw Exception::CreateFmt("SetMasterMuteValue failure, audio endpoint error 0x%08X",
                               static_cast<unsigned>(result));
}
