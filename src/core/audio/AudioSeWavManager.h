// Plays the sound effects under "Audio/Se/" by name, each at the player's effect volume of the moment it starts.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Tolva {

class AudioSource;

class AudioSeWavManager : public Component {
public:
    static inline Ref<AudioSeWavManager> Instance;

    // Silences PlaySysAudioSe during a won level's closing sequence.
    bool CanEnd = false;

    // Overlaps whatever already sounds. PlaySysAudioSe1 ignores CanEnd.
    void PlaySysAudioSe(std::string_view name);
    void PlaySysAudioSe1(std::string_view name);
    // Cuts every effect that still sounds.
    void PlaySysAudio(std::string_view name, bool isLoop);
    // Plays on the caller's own source, unless that already holds the clip.
    void PlayAudioClip(AudioSource& aus, std::string_view name);
    // The sound of the comb-th three-match in a row.
    void PlayCombAudio(int comb);
    void StopAll();

    // Keeps a clip already cached under the name; gives whether it added.
    bool AddAudioClip(std::string_view name, AudioClipPtr audio);
    // Null for a name without a clip; the miss is cached too.
    AudioClipPtr GetAudioClip(std::string_view name);
    void ClearAll();

    void Awake() override;

private:
    void Restart(AudioSource& source, std::string_view name);

    std::map<std::string, AudioClipPtr, std::less<>> CachAudioClip;
    Ref<AudioSource> sysAudioSource;
};

}  // namespace Tolva
