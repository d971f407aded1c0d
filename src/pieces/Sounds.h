// The sound effects of pieces and their effects. Quiet where no player runs, as in a bare board fixture.
#pragma once

#include <string_view>

#include "core/audio/AudioSeWavManager.h"

namespace Tolva::Sounds {

inline void Play(std::string_view name) {
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe(name);
}

// Sounds also during a won level's closing sequence.
inline void PlayAlways(std::string_view name) {
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe1(name);
}

}  // namespace Tolva::Sounds
