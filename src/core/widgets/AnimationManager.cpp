/*
 * Starts a state and adds up frame time until RunTime is reached, then tells AniChanged. RunBool
 * links the two: initState sets it, Update clears it.
 */
#include "core/widgets/AnimationManager.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/CallCopy.h"
#include "engine/scene/Time.h"

namespace Tolva {

TOLVA_COMPONENT(AnimationManager);

void AnimationManager::initState(const std::string& state) {
    if (RunBool) return;
    animator->CrossFade(state, FadeSeconds * animator->GetClipLength(state));
    const std::vector<std::string> clips = animator->GetStates();
    // An animator without clips gets a time of 0, so the next Update already reports.
    RunTime = clips.empty() ? 0 : Rounds * animator->GetClipLength(clips.front());
    RunBool = true;
}

void AnimationManager::Update() {
    if (!RunBool) return;
    CurTime += Time::Delta();
    if (RunTime > CurTime) return;
    CallCopy(AniChanged, Ref<Object>(this));
    CurTime = 0;
    RunBool = false;
}

}  // namespace Tolva
