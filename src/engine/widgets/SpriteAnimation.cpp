/*
 * Collects the matching frame names when enabled, then turns elapsed time into an index and hands
 * the name at that index to the sprite. The list holds copies of the names, so a new atlas needs
 * RebuildFrames to take effect.
 */
#include "engine/widgets/SpriteAnimation.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(SpriteAnimation);

void SpriteAnimation::Play() {
    playing_ = true;
}

void SpriteAnimation::Pause() {
    playing_ = false;
}

void SpriteAnimation::ResetToBeginning() {
    index_ = 0;
    elapsed_ = 0;
    ShowFrame();
}

void SpriteAnimation::SetPrefix(std::string prefix) {
    prefix_ = std::move(prefix);
    RebuildFrames();
}

void SpriteAnimation::RebuildFrames() {
    frames_.clear();
    if (!sprite_ || !sprite_->GetAtlas()) return;
    for (const auto& [name, frame] : sprite_->GetAtlas()->Frames()) {
        if (name.starts_with(prefix_)) frames_.push_back(name);
    }
    // Keeps the index inside the list: 9 becomes 3 when four frames remain, and 0 when none do.
    index_ = std::min(index_, std::max(0, static_cast<int>(frames_.size()) - 1));
}

void SpriteAnimation::Configure(const Attributes& attributes) {
    attributes.Read("prefix", prefix_);
    attributes.Read("fps", fps_);
    fps_ = std::max(fps_, 1);
    attributes.Read("loop", loop_);
    attributes.Read("auto", auto_);
}

void SpriteAnimation::OnEnable() {
    RebuildFrames();
    if (auto_) {
        ResetToBeginning();
        Play();
    }
}

void SpriteAnimation::Update() {
    if (!playing_ || frames_.empty()) return;
    elapsed_ += Time::Delta();
    const float frameTime = 1.0f / static_cast<float>(fps_);
    // One long frame can advance several images: at 10 fps, 0.25 seconds advance two and keep
    // 0.05.
    while (elapsed_ >= frameTime) {
        elapsed_ -= frameTime;
        if (index_ + 1 < std::ssize(frames_)) {
            ++index_;
        } else if (loop_) {
            index_ = 0;
        } else {
            // The index stays on the last image, so replaying takes ResetToBeginning as well as
            // Play.
            playing_ = false;
            break;
        }
    }
    ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    if (sprite_ && index_ < std::ssize(frames_) && sprite_->GetSpriteName() != frames_[index_]) {
        sprite_->SetSpriteName(frames_[static_cast<size_t>(index_)]);
    }
}

}  // namespace Tolva
