// The box by which the pointer, and optionally triggers, find a node. With no listener beside it, it is a blocker.
#pragma once

#include "engine/physics/Box.h"

namespace Tolva {

// Template: body="true" lets triggers see it; touchable="false" lets the pointer pass through.
class Collider final : public Box {
public:
    bool IsTouchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    bool IsBody() const { return body_; }
    void SetBody(bool body);

    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool touchable_ = true;
    bool body_ = false;
};

}  // namespace Tolva
