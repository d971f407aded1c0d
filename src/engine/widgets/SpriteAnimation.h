// Plays the sprites of its node's atlas whose names start with a prefix, in name order, at a frame rate.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Control.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {

// Template: prefix="spin-", fps="30", loop="false", auto="false" (waits for Play).
class SpriteAnimation : public Component {
public:
    void Play();
    void Pause();
    void ResetToBeginning();
    bool IsPlaying() const { return playing_; }
    void SetLoop(bool loop) { loop_ = loop; }
    void SetFramesPerSecond(int fps) { fps_ = std::max(fps, 1); }
    // Reads the frames again, as after the prefix or the atlas has changed.
    void RebuildFrames();
    void SetPrefix(std::string prefix);
    const std::vector<std::string>& GetFrames() const { return frames_; }
    int GetFrameIndex() const { return index_; }

    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowFrame();

    Control<Sprite> sprite_{this};
    std::vector<std::string> frames_;
    std::string prefix_;
    float elapsed_ = 0;
    int index_ = 0;
    int fps_ = 30;
    bool loop_ = true;
    bool auto_ = true;
    bool playing_ = false;
};

}  // namespace Tolva
