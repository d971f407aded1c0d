/*
 * Turns a component's settings into calls on Audio and remembers the voices it gets back, one for
 * the source's own clip and a list for the one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(AudioSource);

void AudioSource::Configure(const Attributes& attributes) {
    SetVolume(attributes.Get("volume", volume_));
    attributes.Read("loop", loop);
}

void AudioSource::SetVolume(float volume) {
    // The comparison is written so that NaN becomes 0 as well.
    volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    Audio::SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Audio::Stop(voice_);
    voice_ = Audio::Play(clip, volume_, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot) {
    // Drops ended voices, so the list does not grow with every shot. A shot that was refused left
    // a 0, which goes here too.
    std::erase_if(oneShots_, [](Audio::Voice voice) { return !Audio::IsSounding(voice); });
    oneShots_.push_back(Audio::Play(shot, volume_, false));
}

void AudioSource::Stop() {
    Audio::Stop(std::exchange(voice_, 0));
    for (Audio::Voice voice : std::exchange(oneShots_, {})) Audio::Stop(voice);
}

void AudioSource::Clear() {
    Stop();
    clip.reset();
}

}  // namespace Tolva
