// The device's settings: three volumes and three switches for notifications.
#pragma once

namespace Tolva {

struct GameSettingData {
    int LoginNumber = 0;  // 0 until the settings are first written.
    float BgmVolume = 0, SeVolume = 0, Live2DVolume = 0;
    int PushBool = 0, NeightPushBool = 0, FullPushBool = 0;
};

namespace Global {

// While the game runs, the settings are these switches and the volumes of the three audio sources.
extern bool PushBool;
extern bool NeightPushBool;  // Also at night.
extern bool FullPushBool;    // When stamina is full.

// The stored settings; the first run writes the defaults.
GameSettingData GetPlayPrefab();
void SetPlayPrefab(const GameSettingData& GSData);
// Stores the running settings.
void SetGameSettingData();
// Makes `settings` the running ones.
void ApplyGameSettingData(const GameSettingData& settings);
// Deletes every preference and closes the event manager.
void ClearPlayPrefab();

}  // namespace Global
}  // namespace Tolva
