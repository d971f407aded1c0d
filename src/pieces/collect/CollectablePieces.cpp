/*
 * Handles hits on the pieces that goals gather and sends what they yield to the goal counter. In
 * the pieces that can be cleared, a colour clear plays a clip whose end removes the piece, while
 * the flower pot refills its Hp and stays. Each launch first asks OpenCounterOf, and without an
 * open counter nothing flies. The birds report launch and arrival to the goal tracker from here;
 * the egg, the flowers and the box leave that to CollectFlight.
 */
#include "pieces/collect/CollectablePieces.h"

#include <fmt/format.h>

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"
#include "board/piece/PieceRef.h"
#include "engine/base/CallCopy.h"
#include "pieces/collect/CollectEgg.h"
#include "pieces/collect/CollectFlowerThree.h"
#include "pieces/collect/CollectSmallBox.h"

namespace Tolva {

TOLVA_COMPONENT(BridMatchItem);
TOLVA_COMPONENT(OwlMatchItem);
TOLVA_COMPONENT(ChickenMatchItem);
TOLVA_COMPONENT(FlowerOneMatchItem);
TOLVA_COMPONENT(SmallBoxMatchItem);

namespace {

// How one kind's bird flies; the owl's has the weaker pull and takes 0.2 s longer.
struct BirdFlight {
    Vec2 pull;  // From the start to the curve's control point, in world units.
    float seconds;
};

constexpr BirdFlight BirdOfBird{{-0.3f, -0.6f}, 0.8f};
constexpr BirdFlight BirdOfOwl{{-0.1f, -0.3f}, 1.0f};
constexpr int BirdPoints = 15;
// Seconds that the full set of flowers stands before it flies off.
constexpr float FlowersRest = 0.2f;
constexpr int FlowerSet = 3;

void SendBird(MatchItem& piece, const BirdFlight& flight) {
    const Ref<MatchCollectItem> counter = OpenCounterOf(piece);
    if (!counter) return;
    const Ref<Node> bird = MatchTools::GetEffectObj("CollectBird", piece.GetLocalPosition(), 0);
    const FlightCurve curve{
        .Ve3Level = flight.pull, ._segmentNum = BirdPoints, .seconds = flight.seconds, .ease = Ease::InOutCubic};
    MatchManager& board = piece.Board();
    FlyAlongCurve(board, bird, counter->GetPosition(), curve, [counter, owner = Ref<MatchManager>(board)] {
        if (counter) counter->SetAniCollectNumber();
        // FlyAlongCurve counts no flights itself, so this arrival pairs with the FlightLaunched
        // below. It is reported even when the counter is gone, or the board would go on waiting
        // for the bird.
        if (owner) owner->Goals().FlightArrived();
    });
    board.Goals().FlightLaunched();
}

// Plays "Clear" and then runs `then` on the piece, when it is still the same life.
template <class Piece, class Then>
void ClearThen(Piece& piece, Then then) {
    const PieceRef self(piece);
    piece.SetMidMatchItemAni("Clear", [self, then] {
        // The cast gives null when the reference has no piece left, and `then` is skipped.
        if (auto* kind = dynamic_cast<Piece*>(self.Get())) then(*kind);
    });
}

// The base hit without the board's goal step, for a piece whose own flight counts it.
void HitWithoutGoalStep(MatchItem& piece, bool blast) {
    // A piece at 0 is already being cleared; another hit must not start a second clear.
    if (piece.Hp <= 0) return;
    --piece.Hp;
    if (blast) piece.UnLock = false;
    // From Hp 2 a hit leaves 1 and runs the handler, if there is one; the next leaves 0 and starts
    // the clear.
    if (piece.Hp > 0) {
        if (piece.DPSelectedItemHp) CallCopy(piece.DPSelectedItemHp, piece);
    } else if (blast) {
        piece.SetBombClearState();
    } else {
        piece.SetClearState();
    }
}

void ClearWithBombClip(MatchItem& piece) {
    const PieceRef self(piece);
    piece.SetMidMatchItemAni("BombClear", [self] {
        // DestoryItem is virtual: for BridMatchItem this is also the moment its bird sets off.
        if (self) self->DestoryItem();
    });
}

}  // namespace

Ref<MatchCollectItem> OpenCounterOf(MatchItem& piece) {
    if (!piece.Data) return {};
    return piece.Board().FindOpenGoal(piece.Data->CollectID);
}

void BridMatchItem::CreateBirdItem() {
    SendBird(*this, BirdOfBird);
}

void BridMatchItem::NorClear(int /*ClearColor*/) {
    HitWithoutGoalStep(*this, false);
}

void BridMatchItem::BombClear(int /*id*/) {
    HitWithoutGoalStep(*this, true);
}

void BridMatchItem::SetClearState() {
    MatchItem::SetClearState();
    ClearWithBombClip(*this);
}

void BridMatchItem::DestoryItem() {
    // Sent from here and not from SetClearState, so that a removal by a blast sends the bird too.
    // It goes first, while the piece still has its board and position.
    CreateBirdItem();
    MatchItem::DestoryItem();
    Recycle();
}

void OwlMatchItem::AddFullPath(int x, int y) {
    // Read before the base call, which may change the speed. The "Drop" clip plays when the owl
    // was still at its initial speed, not for path steps added in mid-fall.
    const bool fromRest = CurSpeed == InitSpeed;
    MatchItem::AddFullPath(x, y);
    if (fromRest) SetMidMatchItemAni("Drop");
}

void OwlMatchItem::NorClear(int /*ClearColor*/) {
    HitWithoutGoalStep(*this, false);
}

void OwlMatchItem::SetClearState() {
    MatchItem::SetClearState();
    ClearThen(*this, [](OwlMatchItem& owl) {
        // The bird goes before the piece is removed, because SendBird reads the owl's data, board
        // and position.
        owl.CreateBirdItem();
        owl.DestoryItem();
    });
}

void OwlMatchItem::CreateBirdItem() {
    SendBird(*this, BirdOfOwl);
}

void OwlMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

void ChickenMatchItem::InitMatchItemHandler() {
    DPSelectedItemHp = [](MatchItem& item) {
        // The chicken is taken from the argument and not captured, so the stored handler holds no
        // pointer to a particular piece.
        auto* chicken = dynamic_cast<ChickenMatchItem*>(&item);
        if (!chicken) return;
        chicken->SetStableState(MatchState::IsHeart);
        chicken->SetMidMatchItemAni("Clear");
        chicken->CreateMailItem();
    };
}

bool ChickenMatchItem::ToFindBarrierSelf() {
    return static_cast<bool>(OpenCounterOf(*this));
}

void ChickenMatchItem::SetClearState() {
    MatchItem::SetClearState();
    ClearWithBombClip(*this);
}

void ChickenMatchItem::CreateMailItem() {
    // Looked up before the progress step below, which can complete the goal: the last egg still
    // has a counter to fly to.
    const Ref<MatchCollectItem> counter = OpenCounterOf(*this);
    if (!counter) return;
    // The goal rises by one when the egg is laid; the counter itself is told only when the egg
    // lands.
    Board().UpdateCurMissionProgress(ItemId::Chicken, 1);
    MatchTools::GetEffect<CollectEgg>("CollectEgg", GetLocalPosition())->InitCollect(Board(), counter);
}

void ChickenMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

void FlowerOneMatchItem::InitMatchItemHandler() {
    // A pot that comes back from the pool may still show the flowers of its last use.
    for (const Ref<Animator>& flower : FlowerObjs) flower->GetNode().SetActive(false);
}

void FlowerOneMatchItem::NorClear(int /*ClearColor*/) {
    // Hp is the number of flowers still to grow. At 0 the full set is waiting to leave, and hits
    // are ignored until WaitTime refills it.
    if (Hp <= 0) return;
    --Hp;
    Grow();
}

void FlowerOneMatchItem::BombClear(int /*id*/) {
    if (Hp <= 0) return;
    --Hp;
    UnLock = false;
    Grow();
}

void FlowerOneMatchItem::Grow() {
    SetStableState(MatchState::IsHeart);
    // With 1 left the index is 1, and with 0 left it is 2, the last flower.
    const int flower = FlowerSet - 1 - Hp;  // 2 left grows the first.
    // A pot that starts above 3 grows nothing at first: a hit from 4 to 3 gives index -1.
    if (flower < 0 || flower >= std::ssize(FlowerObjs)) return;
    FlowerObjs[flower]->GetNode().SetActive(true);
    FlowerObjs[flower]->Play("CreateOne");
    if (Hp == 0) StartCoroutine(WaitTime());
}

Routine FlowerOneMatchItem::WaitTime() {
    co_await Wait::Seconds(FlowersRest);
    // From the refill to the hiding of the flowers the routine does not wait again, so no hit can
    // grow a flower in between that would then be hidden.
    Hp = FlowerSet;
    SetMidMatchItemAni("Idle");
    CreateFlowtem();
    for (const Ref<Animator>& flower : FlowerObjs) flower->GetNode().SetActive(false);
}

void FlowerOneMatchItem::CreateFlowtem() {
    const Ref<MatchCollectItem> counter = OpenCounterOf(*this);
    if (!counter) return;
    Board().UpdateCurMissionProgress(ItemId::Flower, 1);
    MatchTools::GetEffect<CollectFlowerThree>("CollectFlowerThree", GetLocalPosition())->InitCollect(Board(), counter);
}

void FlowerOneMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

void SmallBoxMatchItem::InitMatchItemHandler() {
    const auto colour = SmallBoxColor(MatchID);
    // An id without a colour shows the template's sprites, not those left by the last use from the
    // pool.
    if (!colour) return look_.Restore(MatchSprite);
    for (size_t i = 0; i < MatchSprite.size(); ++i) {
        // Red gives BoxRed for the first two sprites, BoxRed01 for the third and StarRed for those
        // after it.
        const std::string name = i < 2    ? fmt::format("Box{}", *colour)
                                 : i == 2 ? fmt::format("Box{}01", *colour)
                                          : fmt::format("Star{}", *colour);
        MatchSprite[i]->SetSpriteName(name);
    }
}

void SmallBoxMatchItem::NorClear(int /*ClearColor*/) {
    if (Hp <= 0) return;
    // A hit that the box survives only lowers Hp; no handler runs for it.
    if (--Hp == 0) SetClearState();
}

void SmallBoxMatchItem::BombClear(int id) {
    // A blast takes the same path as a colour hit, so a box cleared by one flies to its counter as
    // well.
    NorClear(id);
}

void SmallBoxMatchItem::SetClearState() {
    MatchItem::SetClearState();
    ClearThen(*this, [](SmallBoxMatchItem& box) {
        // Has to come before DestoryItem, since the flight takes its id, board and position from
        // the piece.
        box.CreateFly();
        box.DestoryItem();
    });
}

void SmallBoxMatchItem::CreateFly() {
    const Ref<MatchCollectItem> counter = OpenCounterOf(*this);
    if (!counter) return;
    MatchTools::GetEffect<CollectSmallBox>("CollectSmallBox", GetLocalPosition())
        ->InitCollect(MatchID, Board(), counter);
}

void SmallBoxMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
