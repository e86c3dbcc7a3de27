/*
 * Runs SetMasterMuteValue and GetMasterMuteControl against the table of system functions that
 * MasterVolumeApi() hands out by reference. The fixture swaps entries for recorders that forward
 * to a saved copy; a test then replaces single entries to force a path or a failure, so such
 * replacements must come after SetUp. The audio endpoint is tried first, and the mixer takes over
 * when the endpoint counts as unavailable. There the line lookup feeds the control lookup, whose
 * control ID feeds the final set.
 */
#include "app/MarduneEndpoint.h"
#include "app/MarduneMixer.h"

#include "app/MarduneVolumeApi.h"
#include "lib/ComInitialization.h"
#include "lib/SysUtils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

HMIXEROBJ MixerObject(UINT Mixer) {
  return reinterpret_cast<HMIXEROBJ>(static_cast<UINT_PTR>(Mixer));
}

// No mixer device has this identifier.
const UINT NoSuchMixer = 1000;

// Turns the outcome into text, so one comparison proves both that an Exception was thrown and what
// it said. A mute that succeeds yields "no exception"; exceptions of other types pass through to
// the test.
template <class F>
std::string MuteFailure(F SetMute) {
  try {
    SetMute();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "no exception";
}

// Runs the mute against the system's own functions while keeping what each
// call was given, so that tests can both let the calls through and see them.
class MasterVolumeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The copy has to be taken before the entries are replaced: the recorders forward to FSaved,
    // and through the live table they would call themselves.
    FSaved = MasterVolumeApi();
    TMasterVolumeApi& api = MasterVolumeApi();
    api.SetEndpointMute = [this](IAudioEndpointVolume& Volume, BOOL Mute) {
      EndpointValues.push_back(Mute);
      const HRESULT result = FSaved.SetEndpointMute(Volume, Mute);
      EndpointResults.push_back(result);
      return result;
    };
    api.GetLineInfo = [this](HMIXEROBJ Mixer, LPMIXERLINEA Line, DWORD Flags) {
      LineFlags.push_back(Flags);
      const MMRESULT result = FSaved.GetLineInfo(Mixer, Line, Flags);
      // Copied after the call, when the system has filled in the line, unlike the request below,
      // which is kept as the caller sent it.
      Lines.push_back(*Line);
      return result;
    };
    api.GetLineControls = [this](HMIXEROBJ Mixer, LPMIXERLINECONTROLSA Request, DWORD Flags) {
      ControlFlags.push_back(Flags);
      Requests.push_back(*Request);
      const MMRESULT result = FSaved.GetLineControls(Mixer, Request, Flags);
      ControlIds.push_back(Request->pamxctrl->dwControlID);
      return result;
    };
    api.SetControlDetails = [this](HMIXEROBJ Mixer, LPMIXERCONTROLDETAILS Details, DWORD Flags) {
      SetFlags.push_back(Flags);
      // This copies the structure but not the buffer paDetails points to, which may be gone after
      // the call, so the value is read out here as well.
      SetDetails.push_back(*Details);
      SetValues.push_back(static_cast<MIXERCONTROLDETAILS_BOOLEAN*>(Details->paDetails)->fValue);
      return FSaved.SetControlDetails(Mixer, Details, Flags);
    };
  }

  // The table outlives the test, and the recorders hold this fixture's address, so they must not
  // stay in it.
  void TearDown() override { MasterVolumeApi() = FSaved; }

  void EndpointOpenGives(HRESULT Result) {
    MasterVolumeApi().OpenEndpointVolume = [Result](TComPtr<IAudioEndpointVolume>&) {
      return Result;
    };
  }

  TComInitialization Com;
  std::vector<BOOL> EndpointValues;
  std::vector<HRESULT> EndpointResults;
  std::vector<DWORD> LineFlags, ControlFlags, SetFlags;
  std::vector<MIXERLINEA> Lines;
  std::vector<MIXERLINECONTROLSA> Requests;
  std::vector<DWORD> ControlIds;
  std::vector<MIXERCONTROLDETAILS> SetDetails;
  std::vector<LONG> SetValues;

private:
  TMasterVolumeApi FSaved;
};

TEST_F(MasterVolumeTest, FindsTheMuteControlOfTheSpeakersLineOfMixerZero) {
  MIXERCONTROLA control;
  ASSERT_EQ(GetMasterMuteControl(0, control), 0u);
  EXPECT_EQ(control.dwControlType, static_cast<DWORD>(MIXERCONTROL_CONTROLTYPE_MUTE));
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Lines[0].cbStruct, sizeof(MIXERLINEA));
  EXPECT_EQ(Lines[0].dwComponentType, static_cast<DWORD>(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS));
  EXPECT_EQ(LineFlags, std::vector<DWORD>{3});
  ASSERT_EQ(Requests.size(), 1u);
  EXPECT_EQ(Requests[0].dwLineID, Lines[0].dwLineID);
  EXPECT_EQ(Requests[0].dwControlType, static_cast<DWORD>(MIXERCONTROL_CONTROLTYPE_MUTE));
  EXPECT_EQ(Requests[0].cControls, 1u);
  EXPECT_EQ(Requests[0].cbmxctrl, sizeof(MIXERCONTROLA));
  EXPECT_EQ(Requests[0].pamxctrl, &control);
  EXPECT_EQ(ControlFlags, std::vector<DWORD>{2});
}

TEST_F(MasterVolumeTest, InvalidMixerGivesTheMixersOwnError) {
  MIXERLINEA line{};
  line.cbStruct = sizeof line;
  line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
  // The error number is asked of the system instead of being written down, so the test does not
  // depend on which number it picks.
  const MMRESULT expected = mixerGetLineInfoA(
      MixerObject(NoSuchMixer), &line, MIXER_OBJECTF_MIXER | MIXER_GETLINEINFOF_COMPONENTTYPE);
  // If such a mixer existed, both sides would be 0 and the comparison would prove nothing.
  ASSERT_NE(expected, 0u);

  MIXERCONTROLA control;
  EXPECT_EQ(GetMasterMuteControl(NoSuchMixer, control), expected);
  EXPECT_TRUE(Requests.empty());
}

TEST_F(MasterVolumeTest, MixerFailureIsRaisedWithTheMixersErrorNumber) {
  EndpointOpenGives(REGDB_E_CLASSNOTREG);
  // SetMasterMuteValue takes no mixer number, so the failure is forced by sending its line lookup
  // to a mixer that does not exist. This also replaces the recorder, so Lines stays empty here.
  MasterVolumeApi().GetLineInfo = [](HMIXEROBJ, LPMIXERLINEA Line, DWORD Flags) {
    return mixerGetLineInfoA(MixerObject(NoSuchMixer), Line, Flags);
  };
  MIXERCONTROLA control;
  const MMRESULT expected = GetMasterMuteControl(NoSuchMixer, control);
  ASSERT_NE(expected, 0u);

  EXPECT_EQ(MuteFailure([] { SetMasterMuteValue(true); }),
            Format("SetMasterMuteValue failure, multimedia system error #%d",
                   static_cast<int>(expected)));
  EXPECT_TRUE(SetValues.empty());
}

struct MixerPathCase {
  HRESULT Unavailable;
  bool Mute;
  LONG Value;
  const char* Name;
};

void PrintTo(const MixerPathCase& Case, std::ostream* Out) { *Out << Case.Name; }

class MixerPathTest : public MasterVolumeTest,
                      public ::testing::WithParamInterface<MixerPathCase> {};

TEST_P(MixerPathTest, WithoutAnEndpointTheMixerSetsAllBitsToMuteAndNoneToUnmute) {
  EndpointOpenGives(GetParam().Unavailable);
  ASSERT_NO_THROW(SetMasterMuteValue(GetParam().Mute));
  EXPECT_TRUE(EndpointValues.empty());
  // An assertion rather than an expectation, because SetDetails[0] is read next; SetDetails and
  // SetValues grow together, so one value here means one entry there.
  ASSERT_EQ(SetValues, std::vector<LONG>{GetParam().Value});
  const MIXERCONTROLDETAILS& details = SetDetails[0];
  EXPECT_EQ(details.cbStruct, sizeof(MIXERCONTROLDETAILS));
  EXPECT_EQ(details.dwControlID, ControlIds.at(0));
  EXPECT_EQ(details.cChannels, 1u);
  EXPECT_EQ(details.cMultipleItems, 0u);
  EXPECT_EQ(details.cbDetails, 4u);
  EXPECT_EQ(SetFlags, std::vector<DWORD>{0});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixerPathTest,
    ::testing::Values(
        MixerPathCase{REGDB_E_CLASSNOTREG, true, -1, "NoEndpointApiMute"},
        MixerPathCase{REGDB_E_CLASSNOTREG, false, 0, "NoEndpointApiUnmute"},
        MixerPathCase{HRESULT_FROM_WIN32(ERROR_NOT_FOUND), true, -1, "NoEndpointMute"},
        MixerPathCase{HRESULT_FROM_WIN32(ERROR_NOT_FOUND), false, 0, "NoEndpointUnmute"}),
    [](const ::testing::TestParamInfo<MixerPathCase>& Info) {
      return std::string(Info.param.Name);
    });

// Two calls give two line lookups and two control lookups, so nothing found by the first is
// reused. The second mute sends -1 again, which also shows that the value is set and not toggled.
TEST_F(MasterVolumeTest, EveryMixerCallLooksTheControlUpAgain) {
  EndpointOpenGives(REGDB_E_CLASSNOTREG);
  SetMasterMuteValue(true);
  SetMasterMuteValue(true);
  EXPECT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Requests.size(), 2u);
  EXPECT_EQ(SetValues, (std::vector<LONG>{-1, -1}));
}

// Results the three mixer steps return in turn, 0 being success, and how often the two later steps
// must run.
struct FailingStepCase {
  MMRESULT Line, Controls, Set;
  std::size_t ControlLookups, Sets;
  const char* Message;
};

void PrintTo(const FailingStepCase& Case, std::ostream* Out) { *Out << Case.Message; }

class FailingMixerStepTest : public MasterVolumeTest,
                             public ::testing::WithParamInterface<FailingStepCase> {};

TEST_P(FailingMixerStepTest, StopsAtTheFailingCallAndRaisesItsResult) {
  const FailingStepCase& c = GetParam();
  EndpointOpenGives(REGDB_E_CLASSNOTREG);
  std::size_t controlLookups = 0, sets = 0;
  TMasterVolumeApi& api = MasterVolumeApi();
  api.GetLineInfo = [&](HMIXEROBJ, LPMIXERLINEA Line, DWORD) {
    // The made-up IDs 7 and 9 trace the data: 7 must arrive in the control request and 9 in the
    // details of the set.
    Line->dwLineID = 7;
    return c.Line;
  };
  api.GetLineControls = [&](HMIXEROBJ, LPMIXERLINECONTROLSA Request, DWORD) {
    ++controlLookups;
    EXPECT_EQ(Request->dwLineID, 7u);
    Request->pamxctrl->dwControlID = 9;
    return c.Controls;
  };
  api.SetControlDetails = [&](HMIXEROBJ, LPMIXERCONTROLDETAILS Details, DWORD) {
    ++sets;
    EXPECT_EQ(Details->dwControlID, 9u);
    return c.Set;
  };

  EXPECT_EQ(MuteFailure([] { SetMasterMuteValue(false); }), c.Message);
  EXPECT_EQ(controlLookups, c.ControlLookups);
  EXPECT_EQ(sets, c.Sets);
}

// In the second case the line lookup returns 0, the control lookup runs once and returns 1024, and
// the set is not reached: counts 1 and 0, with 1024 in the message.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingMixerStepTest,
    ::testing::Values(
        FailingStepCase{11, 0, 0, 0, 0, "SetMasterMuteValue failure, multimedia system error #11"},
        FailingStepCase{0, 1024, 0, 1, 0,
                        "SetMasterMuteValue failure, multimedia system error #1024"},
        FailingStepCase{0, 0, 5, 1, 1, "SetMasterMuteValue failure, multimedia system error #5"}));

class EndpointPathTest : public MasterVolumeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndpointPathTest, DefaultPlaybackEndpointIsMutedWithoutTheMixer) {
  const bool mute = GetParam();
  // The code is handed the endpoint the test holds, so that its state can be
  // read back (under Wine each endpoint object keeps a mute state of its own).
  TComPtr<IAudioEndpointVolume> endpoint;
  ASSERT_EQ(OpenDefaultEndpointVolume(endpoint), S_OK);
  IAudioEndpointVolume* shared = endpoint.Get();
  MasterVolumeApi().OpenEndpointVolume = [shared](TComPtr<IAudioEndpointVolume>& Volume) {
    // The pointer stored below needs a reference of its own; otherwise the code's release would
    // drop the one the test still relies on.
    shared->AddRef();
    *Volume.Put() = shared;
    return S_OK;
  };
  // Called on the endpoint directly, so the recorder does not see it and EndpointValues later
  // holds just the call under test. From the opposite state, a mute that did nothing would fail.
  ASSERT_TRUE(SUCCEEDED(endpoint->SetMute(mute ? FALSE : TRUE, nullptr))) << "the opposite first";
  ASSERT_NO_THROW(SetMasterMuteValue(mute));
  BOOL muted = mute ? FALSE : TRUE;
  ASSERT_EQ(endpoint->GetMute(&muted), S_OK);
  EXPECT_EQ(muted, mute ? TRUE : FALSE) << "the state read back";
  EXPECT_EQ(EndpointValues, std::vector<BOOL>{mute ? TRUE : FALSE});
  ASSERT_EQ(EndpointResults.size(), 1u);
  EXPECT_TRUE(SUCCEEDED(EndpointResults[0]));
  EXPECT_TRUE(Lines.empty());
  EXPECT_TRUE(SetValues.empty());
}

INSTANTIATE_TEST_SUITE_P(MuteAndUnmute, EndpointPathTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                           return std::string(Info.param ? "Mute" : "Unmute");
                         });

// Access denied does not count as unavailable: it is raised and the mixer stays untouched, whereas
// an unregistered class or a missing endpoint leads to the mixer.
TEST_F(MasterVolumeTest, FailedEndpointOpeningIsRaisedWithItsResult) {
  EndpointOpenGives(E_ACCESSDENIED);
  EXPECT_EQ(MuteFailure([] { SetMasterMuteValue(true); }),
            "SetMasterMuteValue failure, audio endpoint error 0x80070005");
  EXPECT_TRUE(Lines.empty());
  EXPECT_TRUE(EndpointValues.empty());
}

TEST_F(MasterVolumeTest, FailedEndpointMuteIsRaisedWithItsResult) {
  MasterVolumeApi().SetEndpointMute = [](IAudioEndpointVolume&, BOOL) { return E_FAIL; };
  EXPECT_EQ(MuteFailure([] { SetMasterMuteValue(false); }),
            "SetMasterMuteValue failure, audio endpoint error 0x80004005");
  EXPECT_TRUE(Lines.empty());
}

// Uses no fixture, so nothing here initialises COM on the thread; 0x800401F0 is
// CO_E_NOTINITIALIZED, and it is raised instead of leading to the mixer.
TEST(MasterVolumeWithoutComTest, EndpointNeedsComAndSaysSo) {
  std::string message = MuteFailure([] { SetMasterMuteValue(true); });
  EXPECT_EQ(message, "SetMasterMuteValue failure, audio endpoint error 0x800401F0");
}

}  // namespace
