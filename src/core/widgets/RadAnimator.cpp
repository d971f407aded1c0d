/*
 * Start gathers the candidate states once and plays the first pick; later enables pick again from
 * the same list. An enable before Start finds no animator yet and leaves the playing to Start.
 */
#include "core/widgets/RadAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"

namespace Tolva {
namespace {

constexpr std::string_view IdleState = "Idle";

}  // namespace

TOLVA_COMPONENT(RadAnimator);

void RadAnimator::Start() {
    if (ani) return;
    ani = GetComponent<Animator>();
    if (!ani) return;
    for (const std::string& state : ani->GetStates()) {
        if (state != IdleState) aniRandomStr.push_back(state);
    }
    PlayRandom();
}

void RadAnimator::OnEnable() {
    if (ani) PlayRandom();
}

void RadAnimator::PlayRandom() {
    if (aniRandomStr.empty()) return;
    ani->Play(aniRandomStr[Random::Cosmetic().Range(0, static_cast<int>(aniRandomStr.size()))], 0);
}

}  // namespace Tolva
