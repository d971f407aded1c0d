/*
 * Flies a copy of a cleared piece to a goal counter or into a curtain. Both entries launch, set
 * the sprite, start the shrink and fix the aim at once, then start a coroutine that delays the
 * departure by the piece's waitIndex. The counter copy ends in the shared FlyToCounter; the
 * curtain copy flies a shorter, linear path of its own and hits the curtain on arrival.
 */
#include "pieces/collect/CollectMatchItem.h"

#include "board/BoardEffects.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/piece/MatchItem.h"
#include "data/levels/GMatchItemData.h"
#include "pieces/Sounds.h"

namespace Tolva {

TOLVA_COMPONENT(CollectMatchItem);

namespace {

// A waitIndex of 7 gives a delay of 0.07 s.
constexpr float StaggerStep = 0.01f;  // Seconds for each step of a piece's waitIndex.
constexpr float CurtainFlight = 0.6f;
constexpr float CurtainSwell = 0.2f;
constexpr float CurtainShrink = 0.4f;

}  // namespace

void BoardEffects::FlyToGoal(MatchManager& board, const MatchItem& piece, MatchCollectItem& counter) {
    // The data row names the sprite to show, so a piece without one sends no copy.
    if (!piece.Data) return;
    MatchTools::GetEffect<CollectMatchItem>("CollectMatchItem", piece.GetLocalPosition())
        ->InitCollect(board, *piece.Data, counter, piece.waitIndex);
}

void BoardEffects::FlyToCurtain(MatchManager& board, const MatchItem& piece, MatchItem& curtain) {
    if (!piece.Data) return;
    MatchTools::GetEffect<CollectMatchItem>("CollectMatchItem", piece.GetLocalPosition())
        ->InitCurtainCollect(board, *piece.Data, curtain, piece.waitIndex);
}

CollectMatchItem::CollectMatchItem() {
    // With no pull the control point is the start itself, so the path is a straight line. Its
    // points lie closer together near the start: the one for t = 0.5 is a quarter of the way
    // along.
    curve_ = {.Ve3Level = {0, 0}, ._segmentNum = 50, .seconds = 0.8f, .ease = Ease::InSine};
}

void CollectMatchItem::InitCollect(MatchManager& board, const GMatchItemData& row, Ref<MatchCollectItem> collect,
                                   int waitIndex) {
    Sounds::Play("match_item_collect");
    Launch(board);
    sprite->SetSpriteName(row.CollectSprite);
    Shrink();
    // Aimed now, before the stagger, as the curtain copy is.
    const Vec2 aim = collect ? collect->GetPosition() : Vec2{};
    StartCoroutine(wait(static_cast<float>(waitIndex) * StaggerStep, collect, aim));
}

Routine CollectMatchItem::wait(float waittime, Ref<MatchCollectItem> collect, Vec2 aim) {
    co_await Wait::Seconds(waittime);
    FlyToCounter(collect, aim);
}

void CollectMatchItem::InitCurtainCollect(MatchManager& board, const GMatchItemData& row, MatchItem& target,
                                          int waitIndex) {
    Launch(board);
    sprite->SetSpriteName(row.CollectSprite);
    Shrink();
    // Kept as a PieceRef, because the curtain can leave the board before the copy arrives.
    TargetCuratin = target;
    // Taken now: a curtain worn away before the copy sets off still has the copy fly to where its gem was.
    curtainAim_ = target.AimPoint();
    StartCoroutine(wait1(static_cast<float>(waitIndex) * StaggerStep));
}

Routine CollectMatchItem::wait1(float waittime) {
    co_await Wait::Seconds(waittime);
    const Ref<Node> self = GetNode();
    // The swell and the shrink run alongside the flight: 0.2 s and 0.4 s add up to the 0.6 s of
    // CurtainFlight. A change to one of the three times needs a look at the others.
    Tweens().Scale(self, 1.2f, CurtainSwell).SetEase(Ease::Linear).OnComplete([this, self] {
        if (self) Tweens().Scale(self, 0.8f, CurtainShrink).SetEase(Ease::Linear);
    });
    // Without a board there is no flight that would recycle the copy at its end, so it goes back
    // here.
    if (!_matchManager) {
        Land();
        MatchTools::RecyclingPrefabObj(self);
        co_return;
    }
    const FlightCurve path{
        .Ve3Level = curve_.Ve3Level, ._segmentNum = curve_._segmentNum, .seconds = CurtainFlight, .ease = Ease::Linear};
    // A copy for the callback, which then keeps the curtain of this flight whatever the field
    // holds later.
    const PieceRef target = TargetCuratin;
    FlyAlongCurve(*_matchManager, self, curtainAim_, path, [this, target] {
        // A curtain already at 0 ignores the hit, and one gone from the board takes none.
        if (MatchItem* reached = target.Get()) reached->NorClear(0);
        Land();
    });
}

}  // namespace Tolva
