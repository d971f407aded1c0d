// The settings of a running game: its volumes and switches, stored and restored.
#include "core/audio/Music.h"
#include "data/settings/GameSettingData.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

// Each test here plays through the real game, so the audio sources and the switches in Global
// belong to it.
class RunningSettingsTest : public GameTest {};

TEST_F(RunningSettingsTest, TheRunningVolumesAndSwitchesAreStoredAndComeBack) {
    Do("home 1");
    // The three volumes differ, so a value stored for the wrong source would show below.
    Global::BgmAudioSource->SetVolume(0.25f);
    Global::SeAudioSource->SetVolume(1);
    Global::Live2DAudioSource->SetVolume(0);
    Global::PushBool = true;
    Global::FullPushBool = false;
    Global::SetGameSettingData();

    const GameSettingData stored = Global::GetPlayPrefab();
    EXPECT_EQ(stored.BgmVolume, 0.25f);
    EXPECT_EQ(stored.SeVolume, 1.0f);
    EXPECT_EQ(stored.Live2DVolume, 0.0f);
    // The switches are bools in Global but numbers in the stored record: true comes back as 1.
    EXPECT_EQ(stored.PushBool, 1);
    EXPECT_EQ(stored.FullPushBool, 0);

    // The volume and the switch are moved off their stored values, so the last checks pass only if
    // applying the record writes both back.
    Global::BgmAudioSource->SetVolume(0.9f);
    Global::PushBool = false;
    Global::ApplyGameSettingData(stored);
    EXPECT_EQ(Global::BgmAudioSource->GetVolume(), 0.25f);
    EXPECT_TRUE(Global::PushBool);
}

}  // namespace
}  // namespace Tolva
