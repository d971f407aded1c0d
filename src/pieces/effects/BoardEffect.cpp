/*
 * Holds the steps that the pooled effects share: playing clips, sorting their events, filtering
 * trigger contacts and registering once as something the board waits for. An effect sets
 * _matchManager before AddWatiingList, which uses it unchecked, and empties ve2list when a new
 * life starts.
 */
#include "pieces/effects/BoardEffect.h"

#include <algorithm>

#include "board/MatchManager.h"
#include "board/piece/MatchItem.h"

namespace Tolva {

bool BoardEffect::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "DoShake") {
        if (_matchManager) Board().DoShakePosition(event.FloatArgument());
        // Taken even without a board, so the kinds never see DoShake.
        return true;
    }
    return OnEffectEvent(event);
}

void BoardEffect::SetAni(std::string_view state) {
    if (const Ref<Animator> animator = GetNode().GetComponent<Animator>()) animator->Play(state);
}

void BoardEffect::ReturnToPool() {
    MatchTools::RecyclingPrefabObj(GetNode());
}

MatchItem* BoardEffect::TouchedPiece(Collider& other) {
    MatchItem* piece = other.GetNode().GetComponent<MatchItem>().Get();
    return piece && piece->StandsOnBoard() ? piece : nullptr;
}

bool BoardEffect::FirstHitOn(Cell cell) {
    if (std::ranges::find(ve2list, cell) != ve2list.end()) return false;
    ve2list.push_back(cell);
    return true;
}

void WaitingEffect::AddWatiingList() {
    if (waiting_) return;
    waiting_ = true;
    Board().Flow.SetAddWatiingList(*this);
}

void WaitingEffect::RemoveWaitingList() {
    if (!waiting_) return;
    // Dropped even when the board is gone, so that the next life can register again.
    waiting_ = false;
    if (_matchManager) Board().Flow.SetRemoveWatiingList(*this);
}

}  // namespace Tolva
