/*
 * Drives the flight that the seeking planes share. Update calls the kind's Seek each frame, Seek
 * calls FlyToTarget once it has a target, and the tween ends in Arrive; clip events start the
 * search and the landing.
 */
#include "pieces/effects/SeekingPlane.h"

#include <string>

#include "engine/base/Faults.h"

namespace Tolva {

void SeekingPlane::Configure(const Attributes& attributes) {
    std::string name;
    attributes.Read("ease", name);
    // An unknown name keeps the present curve.
    if (const auto named = EaseFromName(name)) ease = *named;
}

void SeekingPlane::Update() {
    if (!_matchManager) return;
    try {
        Seek();
    } catch (const std::exception& failure) {
        // A bad step leaves the plane as it was, and the next frame tries again; the fault is still counted.
        Faults::Report(failure.what());
    }
}

void SeekingPlane::FlyToTarget() {
    // Ends other movement of the node too, such as a glide, which would pull against the flight.
    KillTweens(GetNode());
    t.Kill();
    FlyTarger = true;
    const float duration = MatchTools::CalValDuration(targetPosition, GetLocalPosition());
    // The value runs from 0 to duration, bent by the ease, and Parabola takes it as the progress
    // along the arc.
    t = Tweens()
            .Value(0, duration, duration,
                   [this](float v) {
                       Steer();
                       SetLocalPosition(MatchTools::Parabola(GetLocalPosition(), targetPosition, arcHeight_, v));
                   })
            .SetEase(ease)
            .OnComplete([this] { Arrive(); });
}

bool SeekingPlane::OnEffectEvent(const AnimationEvent& event) {
    if (event.name == "SetFlyUpState") {
        ToFindPlaneFly();
    } else if (event.name == landingEvent_) {
        ClearTargetItem();
    } else {
        return false;
    }
    return true;
}

}  // namespace Tolva
