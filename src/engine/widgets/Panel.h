// Makes its subtree one unit in the drawing order, and can clip it. The root of every window is a panel.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace Tolva {

// Template: clip="true" clips to the element's size; softness="x,y" fades the clip's edges.
class Panel final : public Component {
public:
    Vec2 GetClipSize() const { return clipSize_; }
    void SetClipSize(Vec2 size);
    // Where the clip's centre lies in the panel's own space. A scroll view moves the panel and offsets the clip back.
    Vec2 GetClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vec2 offset) { clipOffset_ = offset; }
    Vec2 GetSoftness() const { return softness_; }
    void SetSoftness(Vec2 softness) { softness_ = softness; }

    std::optional<Rect> GetLocalClip() const;

    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;
    void Awake() override;

private:
    Vec2 clipSize_{0, 0};
    Vec2 clipOffset_{0, 0};
    Vec2 softness_{0, 0};
    bool clips_ = false;
};

}  // namespace Tolva
