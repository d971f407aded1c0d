// Snaps a scroll view, when the player lets go, so that the item nearest the middle of its left edge lines up there.
#pragma once

#include <functional>

#include "engine/scene/Control.h"

namespace Tolva {

class ScrollView;

using OnCenterCallback = std::function<void(Ref<Node> centeredObject)>;

// Template: on the node whose children are the scroll view's items; Zoom="true" InitVec="120,120" ZoomVec="150,150"
// resize the items' sprites, the snapped one to ZoomVec.
class UIFirstOnChild final : public Component {
public:
    static constexpr float EdgeShift = 0.15f;

    void Recenter();
    void CenterOn(NodeRef target);
    void CenterOn(NodeRef target, Vec2 worldPoint);
    void ChangTransformGameObjectScale(NodeRef target, Vec2 size);
    Ref<Node> centeredObject() const { return mCenteredObject; }

    bool Zoom = false;
    Vec2 InitVec{0, 0};
    Vec2 ZoomVec{0, 0};
    float springStrength = 8;
    std::function<void()> onFinished;
    OnCenterCallback onCenter;

    void Configure(const Attributes& attributes) override;
    void Start() override { Recenter(); }
    void OnEnable() override;

private:
    bool FindScrollView();
    // The middle of the panel's left edge, in world units.
    Vec2 LeftEdge(float shift) const;

    Ref<ScrollView> mScrollView;
    Ref<Node> mCenteredObject;
};

}  // namespace Tolva
