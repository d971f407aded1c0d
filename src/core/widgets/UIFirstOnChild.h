// Snaps a scroll view, when the player lets go, so that the item nearest the middle of its left edge lines up there.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Control.h"

namespace Tolva {

class ScrollView;

using OnCenterCallback = std::function<void(Ref<Node> centeredObject)>;

// Template: on the node whose children are the scroll view's items; Zoom="true" InitVec="120,120" ZoomVec="150,150"
// resize the items' sprites, the snapped one to ZoomVec. nextPageThreshold="80": a drag longer than that moves on to
// the neighbour of the item already snapped, even when it is not the nearest; wrap="true" for items that come round,
// so that the neighbour of the last is the first.
class UIFirstOnChild final : public Component {
public:
    static constexpr float EdgeShift = 0.15f;
    // The point that picks the item moves ahead by this share of where the content is still coasting to.
    static constexpr float CoastShare = 0.01f;
    static constexpr float CoastDamping = 9;
    static constexpr float CoastSeconds = 2;

    void Recenter();
    void CenterOn(NodeRef target);
    void CenterOn(NodeRef target, Vec2 worldPoint);
    void ChangTransformGameObjectScale(NodeRef target, Vec2 size);
    Ref<Node> centeredObject() const { return mCenteredObject; }

    bool Zoom = false;
    Vec2 InitVec{0, 0};
    Vec2 ZoomVec{0, 0};
    float springStrength = 8;
    float nextPageThreshold = 0;  // Never negative.
    bool wrap = false;
    std::function<void()> onFinished;
    OnCenterCallback onCenter;

    void Configure(const Attributes& attributes) override;
    void Start() override { Recenter(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool FindScrollView();
    // Snaps again whenever the player lets go of the view.
    void Register();
    // The middle of the panel's left edge, in world units.
    Vec2 LeftEdge(float shift) const;
    // The neighbour of the item at `index` that a long drag asks for, or that item.
    size_t NextPage(const std::vector<Ref<Node>>& candidates, size_t index) const;

    Ref<ScrollView> mScrollView;
    Ref<Node> mCenteredObject;
};

}  // namespace Tolva
