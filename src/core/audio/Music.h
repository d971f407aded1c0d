// The scene's three audio sources, whose volumes are the player's volume settings, and playing music and voices.
#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace Tolva {

class AudioSource;

namespace Global {

inline Ref<AudioSource> BgmAudioSource;
inline Ref<AudioSource> SeAudioSource;
inline Ref<AudioSource> Live2DAudioSource;

// Switches to the music "Audio/bgm/<name>"; the music that the source already holds just goes on.
void CommonBgmPlay(std::string_view BgmName);
// Stops the music and clears its clip, so that the next CommonBgmPlay starts afresh.
void StopBgm();

// Plays a cached voice clip, or the one in the cached bundle of that name; silent when there is neither.
void CommonLive2DPlay(std::string_view MusicName);

}  // namespace Global
}  // namespace Tolva
