/*
 * On a press or release, tweens the target to the rest scale times a factor; a release with the
 * pointer still over the button takes hover's. OnHover only sets the flag that the next release
 * reads.
 */
#include "core/widgets/MyButtonUIScale.h"

#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(MyButtonUIScale);

void MyButtonUIScale::Configure(const Attributes& attributes) {
    GetNode().Need<Collider>();
    attributes.Read("hover", hover);
    attributes.Read("pressed", pressed);
    attributes.Read("duration", duration);
}

void MyButtonUIScale::OnPress(bool isDown) {
    if (!IsActiveAndEnabled()) return;
    const Vec2 to = isDown ? mScale * pressed : over_ ? mScale * hover : mScale;
    Tweens().Scale(tweenTarget, to, duration).SetEase(Ease::InOutSine);
}

}  // namespace Tolva
