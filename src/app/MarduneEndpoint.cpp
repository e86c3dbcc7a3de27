/*
 * Goes from the COM device enumerator to the default console playback device and activates its
 * volume interface, returning at the first failed step so that no later step uses an empty
 * pointer.
 */
#include "MarduneEndpoint.h"

#include <mmdeviceapi.h>

HRESULT OpenDefaultEndpointVolume(TComPtr<IAudioEndpointVolume>& Volume) {
  TComPtr<IMMDeviceEnumerator> enumerator;
  HRESULT result = CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                    __uuidof(IMMDeviceEnumerator), enumerator.PutVoid());
  if (FAILED(result)) return result;
  TComPtr<IMMDevice> device;
  result = enumerator->GetDefaultAudioEndpoint(eRender, eConsole, device.Put());
  if (FAILED(result)) return result;
  return device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr, Volume.PutVoid());
}
