/*
 * Makes a collider findable: Awake enters it in its node's roles, where the pointer's search
 * looks, and the other methods add it to Trigger's bodies or take it out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Trigger.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(Collider);

void Collider::Configure(const Attributes& attributes) {
    Box::Configure(attributes);
    attributes.Read("touchable", touchable_);
    attributes.Read("body", body_);
}

void Collider::Awake() {
    GetNode().roles.collider = this;
}

void Collider::SetBody(bool body) {
    // The flag is stored in either case. An inactive collider is left to OnEnable, and an
    // unchanged flag must not add the body twice.
    if (std::exchange(body_, body) == body || !IsActiveAndEnabled()) return;
    body ? Trigger::AddBody(*this) : Trigger::RemoveBody(*this);
}

void Collider::OnEnable() {
    if (body_) Trigger::AddBody(*this);
}

void Collider::OnDisable() {
    if (body_) Trigger::RemoveBody(*this);
}

}  // namespace Tolva
