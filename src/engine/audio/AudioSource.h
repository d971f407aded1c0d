// Plays one clip of its own, and any number of one-shots beside it. All stop when the source is disabled.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace Tolva {

// Template: volume="0.5", loop="true".
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;

    float GetVolume() const { return volume_; }
    // From 0 to 1. Reaches the source's own clip at once; a one-shot keeps the volume it started with.
    void SetVolume(float volume);

    // Starts the clip from its beginning. No clip plays silence.
    void Play();
    void PlayOneShot(const AudioClipPtr& shot);
    // Stops the one-shots too.
    void Stop();
    // Stops, and lets go of the clip.
    void Clear();
    bool Holds(std::string_view clipName) const { return clip && clip->Name() == clipName; }

    void Configure(const Attributes& attributes) override;
    void OnDisable() override { Stop(); }

private:
    float volume_ = 1;
    Audio::Voice voice_ = 0;
    std::vector<Audio::Voice> oneShots_;
};

}  // namespace Tolva
