/*
 * Moves the device's settings between the preferences and the running game. GetPlayPrefab and
 * SetPlayPrefab deal with the stored side, ApplyGameSettingData and SetGameSettingData with the
 * audio sources and the global switches. Loading alone changes nothing that runs: the result still
 * has to be applied.
 */
#include "data/settings/GameSettingData.h"

#include "core/audio/Music.h"
#include "data/storage/StorageManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Shutdown.h"
#include "engine/storage/Preferences.h"

namespace Tolva::Global {

bool PushBool = false;
bool NeightPushBool = false;
bool FullPushBool = false;

namespace {

const ResetAtShutdown reset{PushBool, NeightPushBool, FullPushBool};

constexpr float FirstVolume = 0.5f;
constexpr std::string_view FirstRunKey = "LoginNumber";
// Pairs each key with its member, so that loading and storing walk the same list and cannot drift
// apart. A new volume needs an entry here to be kept.
constexpr std::pair<std::string_view, float GameSettingData::*> Volumes[] = {
    {"BgmVolume", &GameSettingData::BgmVolume},
    {"SeVolume", &GameSettingData::SeVolume},
    {"Live2DVolume", &GameSettingData::Live2DVolume}};
constexpr std::pair<std::string_view, int GameSettingData::*> Switches[] = {
    {"PushBool", &GameSettingData::PushBool},
    {"NeightPushBool", &GameSettingData::NeightPushBool},
    {"FullPushBool", &GameSettingData::FullPushBool}};

}  // namespace

GameSettingData GetPlayPrefab() {
    GameSettingData settings{.LoginNumber = Preferences::GetInt(FirstRunKey)};
    if (settings.LoginNumber < 1) {
        // Filled in member order: a counter of 0 becomes 1, the three volumes become 0.5, and the
        // switches left out are 0, which means off.
        settings = {settings.LoginNumber + 1, FirstVolume, FirstVolume, FirstVolume};
        SetPlayPrefab(settings);
        return settings;
    }
    for (const auto& [key, member] : Volumes) settings.*member = Preferences::GetFloat(key);
    for (const auto& [key, member] : Switches) settings.*member = Preferences::GetInt(key);
    return settings;
}

void SetPlayPrefab(const GameSettingData& GSData) {
    // Writes 1 whatever GSData.LoginNumber holds. This marks the settings as present; otherwise
    // the next GetPlayPrefab would put the defaults over them.
    Preferences::SetInt(FirstRunKey, 1);
    for (const auto& [key, member] : Volumes) Preferences::SetFloat(key, GSData.*member);
    for (const auto& [key, member] : Switches) Preferences::SetInt(key, GSData.*member);
}

void SetGameSettingData() {
    SetPlayPrefab({.BgmVolume = BgmAudioSource->GetVolume(),
                   .SeVolume = SeAudioSource->GetVolume(),
                   .Live2DVolume = Live2DAudioSource->GetVolume(),
                   .PushBool = PushBool,
                   .NeightPushBool = NeightPushBool,
                   .FullPushBool = FullPushBool});
}

// The three audio sources must exist by now, as they are used without a check. For the switches
// only a stored 1 means on.
void ApplyGameSettingData(const GameSettingData& settings) {
    BgmAudioSource->SetVolume(settings.BgmVolume);
    SeAudioSource->SetVolume(settings.SeVolume);
    Live2DAudioSource->SetVolume(settings.Live2DVolume);
    PushBool = settings.PushBool == 1;
    NeightPushBool = settings.NeightPushBool == 1;
    FullPushBool = settings.FullPushBool == 1;
}

void ClearPlayPrefab() {
    StorageManager::Clear();
}

}  // namespace Tolva::Global
