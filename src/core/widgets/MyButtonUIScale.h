// Press feedback: grows a button's image while it is held.
#pragma once

#include "engine/input/PointerListener.h"
#include "engine/scene/Control.h"

namespace Tolva {

// Template: beside a Collider; a node "tweenTarget" (or tweenTarget="Name") to scale; pressed="1.2" hover="1".
class MyButtonUIScale final : public Component, public PointerListener {
public:
    Vec2 hover{1, 1};
    Vec2 pressed{1.2f, 1.2f};
    float duration = 0.1f;

    void Configure(const Attributes& attributes) override;
    void OnPress(bool isDown) override;
    void OnHover(bool isOver) override { over_ = isOver; }

private:
    Control<Node> tweenTarget{this, "tweenTarget"};
    // The rest scale that pressed and hover multiply: one, not the target's own, which is never read.
    Vec2 mScale{1, 1};
    bool over_ = false;
};

}  // namespace Tolva
