// Slides its node between where it rests and a hidden place beside it.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

namespace Tolva {

// Template: hide="0,300" (the hidden place, counted from the rest), time="0.3".
class UIMoveItem : public Component {
public:
    // True slides in from the hidden place; false slides out and then deactivates the node.
    void SetIsShow(bool show);
    // Jumps to local x, shows the node and moves it back to where it rests over `time` seconds.
    void SetXShow(float x, float time);

    void Configure(const Attributes& attributes) override;
    void Awake() override;

private:
    Vec2 rest_{0, 0};
    Vec2 hide_{0, 300};
    float time_ = 0.3f;
    Tween moving_;
};

}  // namespace Tolva
