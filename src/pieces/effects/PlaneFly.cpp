/*
 * Sends a plane after a piece and hits the cell where that piece stands at landing. InitFly starts
 * the take-off, whose event sets FlyState to 1; from then on Seek finds a target, replaces one
 * that is leaving and starts the flight. Arrive plays the landing clip, and its "ClearTarget"
 * event calls ClearTargetItem, which hits and returns the plane to its pool.
 */
#include "pieces/effects/PlaneFly.h"

#include <array>

#include "board/MatchManager.h"
#include "board/piece/MatchItem.h"
#include "board/play/TargetFinder.h"
#include "pieces/Sounds.h"

namespace Tolva {

TOLVA_COMPONENT(PlaneFly);

namespace {

// Where the three planes of a pair glide before they seek, from where the pair met.
constexpr std::array<Vec2, 3> PairOffsets{Vec2{84, -80}, Vec2{-64, -20}, Vec2{70, 60}};
constexpr float PairGlide = 0.6f;
constexpr float ArcHeight = 10;
constexpr float HitLife = 0.6f;

}  // namespace

PlaneFly::PlaneFly() : SeekingPlane("ClearTarget", ArcHeight) {}

void PlaneFly::Launch(MatchManager& board, Vec2 position, int type) {
    Take<PlaneFly>("PlaneFly", position)->InitFly(board, type);
}

void PlaneFly::InitFly(MatchManager& board, int type) {
    _matchManager = board;
    FlyState = 0;
    FlyWait = false;
    FlyTarger = false;
    targetMatchItem = {};
    t.Kill();
    if (type >= FirstOfPair && type <= LastOfPair) {
        FlyWait = true;
        SetAni("FlyUpWait");
        // Type 2 takes the second offset: from (100, 100) it glides to (36, 80). Until a target is
        // found, targetPosition holds this glide's end.
        targetPosition = GetLocalPosition() + PairOffsets.at(type - FirstOfPair);
    } else {
        SetAni("FlyUp");
    }
    Sounds::Play("propeller_take_off");
    AddWatiingList();
}

void PlaneFly::ToFindPlaneFly() {
    FlyState = 1;
    SetTargetMatchItem(Board().Finder().GetFirstClearItem());
    FlyTarger = false;
}

void PlaneFly::SetTargetMatchItem(MatchItem* item) {
    targetMatchItem = item;
    if (!item) return;
    if (item->Hp == 1) item->WasFind = true;
    targetPosition = item->GetLocalPosition();
    FlyTarger = false;
}

// Needs a target that is not null; Seek checks that first.
bool PlaneFly::TargetIsLeaving() const {
    const MatchItem& target = *targetMatchItem;
    return target.IsIn(MatchState::NONE, MatchState::ClearingState, MatchState::CreateIngState) ||
           target.CheckState == MatchCheckState::NONE;
}

void PlaneFly::Seek() {
    if (FlyState == 0) {
        if (!FlyWait) return;
        // Cleared at once, so that the glide starts on one frame only.
        FlyWait = false;
        Tweens().MoveLocal(GetNode(), targetPosition, PairGlide).SetEase(Ease::InSine);
        return;
    }
    if (!targetMatchItem) {
        SetTargetMatchItem(Board().Finder().GetFirstClearItem());
        if (!targetMatchItem) {
            // Nothing is left to hit: with no target this only unregisters the plane and returns
            // it to the pool, without a landing clip.
            ClearTargetItem();
            return;
        }
    } else if (TargetIsLeaving()) {
        // The old flight must stop before a new target is chosen. If none is found, the next frame
        // searches once more and then ends the plane.
        t.Kill();
        SetTargetMatchItem(Board().Finder().GetFirstClearItem());
    }
    if (!FlyTarger && targetMatchItem) FlyToTarget();
}

void PlaneFly::Steer() {
    if (const MatchItem* target = targetMatchItem.Get();
        target && !target->IsIn(MatchState::ClearBombState, MatchState::CanClearState)) {
        // The flight reads targetPosition at each step, so changing it here bends the running arc
        // without restarting it.
        targetPosition = target->GetLocalPosition();
    }
}

void PlaneFly::Arrive() {
    Sounds::PlayAlways("propeller_hit");
    SetAni("FlyDown");
}

void PlaneFly::ClearTargetItem() {
    t.Kill();
    RemoveWaitingList();
    if (MatchItem* target = targetMatchItem.Get()) {
        // The claim is lifted before the hit, so that a piece which survives can be sought again.
        target->WasFind = false;
        Board().SetClearMatchItem(target->X, target->Y);
        // The plane goes back to its pool at once; its crash stays a moment.
        MatchTools::GetEffectObj("PlaneHit", GetLocalPosition(), HitLife);
    }
    targetMatchItem = {};
    FlyState = 0;
    ReturnToPool();
}

}  // namespace Tolva
