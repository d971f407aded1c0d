/*
 * Flies a carried bomb to a chosen cell and sets it off there. InitFly resets the pooled plane and
 * plays the take-off; the take-off event calls ToFindPlaneFly, Seek starts the flight, and the
 * landing clip's "ClearGroup" event calls ClearTargetItem, which launches the load. Both a landing
 * and a vain search finish in End, which leaves the waiting list and returns the plane to its
 * pool.
 */
#include "pieces/effects/BombPlaneFly.h"

#include "board/BoardEffects.h"
#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/piece/MatchItem.h"
#include "board/play/TargetFinder.h"
#include "engine/render/Atlas.h"
#include "pieces/effects/RocketFly.h"
#include "pieces/effects/TNTBomb.h"

namespace Tolva {

TOLVA_COMPONENT(BombPlaneFly);

namespace {

constexpr float ArcHeight = 40;

}  // namespace

BombPlaneFly::BombPlaneFly() : SeekingPlane("ClearGroup", ArcHeight) {}

void BoardEffects::LaunchCarrier(MatchManager& board, Vec2 position, int load, MatchItem& sweet1, MatchItem& sweet2) {
    MatchTools::GetEffect<BombPlaneFly>(BombPlaneFly::PoolOf(load), position)->InitFly(board, load, sweet1, sweet2);
}

std::string_view BombPlaneFly::PoolOf(int load) {
    return load == CarrierLoad::Tnt ? "BombTNTFly" : "BombPlaneFly";
}

void BombPlaneFly::InitFly(MatchManager& board, int type, MatchItem& sweet1, MatchItem& sweet2) {
    _matchManager = board;
    FlyState = 0;
    FlyTarger = false;
    targetMatchItem = {};
    // Without this reset a reused plane would head for the cell of its last flight.
    target_.reset();
    seeking_ = 0;
    t.Kill();
    AddWatiingList();
    FlyType = type;
    sweet1Id = sweet1.MatchID;
    sweet2Id = sweet2.MatchID;
    ShowCarried(sprite01, sweet1);
    ShowCarried(sprite02, sweet2);
    count = 0;
    SetAni("HorPlaneFlyUp");
}

void BombPlaneFly::ShowCarried(const Ref<Sprite>& sprite, const MatchItem& piece) {
    if (!piece.Data || piece.Data->Sprites.empty()) return;
    sprite->SetSpriteName(piece.Data->Sprites.front() + "L");
    // The new picture may differ in size from the one shown before, so the widget takes its
    // natural size.
    sprite->SetSize(sprite->GetNaturalSize());
}

void BombPlaneFly::ToFindPlaneFly() {
    FlyState = 1;
    TargetFinder finder = Board().Finder();
    switch (FlyType) {
    case CarrierLoad::RowRocket: SetTargetMatchItem(finder.GetHorClearItem()); break;
    case CarrierLoad::ColumnRocket: SetTargetMatchItem(finder.GetVorClearItem()); break;
    default: SetTargetMatchItem(finder.GetFirstClearItem()); break;
    }
    FlyTarger = false;
    ++count;
}

void BombPlaneFly::SetTargetMatchItem(MatchItem* item) {
    targetMatchItem = item;
    if (!item) return;
    target_ = item->GetCell();
    // Claims a piece that one more hit would remove; BOTTOMBARRIER1 is left unclaimed even at one
    // hit point.
    if (item->Hp == 1 && item->Type != MatchType::BOTTOMBARRIER1) item->WasFind = true;
    // Taken from the cell, not the piece, so the flight's end stays fixed if the piece falls.
    targetPosition = MatchTools::CalcPosition(target_->x, target_->y);
    FlyTarger = false;
}

void BombPlaneFly::Seek() {
    if (FlyState != 1) return;
    if (!target_) {
        // Adds up only the frames without a target. At 0.02 seconds a frame the search is repeated
        // for about 150 frames before the plane gives up.
        seeking_ += Time::Delta();
        if (seeking_ >= GiveUpAfter) {
            End();
            return;
        }
        ToFindPlaneFly();
    }
    // FlyToTarget sets FlyTarger, so the flight starts once and not anew each frame.
    if (!FlyTarger) FlyToTarget();
}

void BombPlaneFly::ClearTargetItem() {
    if (!target_) return End();
    MatchManager& board = Board();
    const Cell cell = *target_;
    const auto carries = [this](int id) { return sweet1Id == id || sweet2Id == id; };
    if (carries(ItemId::RowRocket) || carries(ItemId::ColumnRocket)) {
        // A row rocket in either slot decides for the left and right pair; otherwise the pair goes
        // up and down.
        const bool row = carries(ItemId::RowRocket);
        // The landing cell gets its own hit here, apart from those of the rockets. With a TNT the
        // cell is handed to the blast instead.
        board.SetClearMatchItem(cell.x, cell.y);
        RocketFly::Launch(board, targetPosition, row ? RocketDirection::Left : RocketDirection::Up, cell);
        RocketFly::Launch(board, targetPosition, row ? RocketDirection::Right : RocketDirection::Down, cell);
    } else if (carries(ItemId::Tnt)) {
        TNTBomb::Start<TNTBomb>(board, targetPosition, cell);
    }
    End();
}

void BombPlaneFly::End() {
    t.Kill();
    targetMatchItem = {};
    target_.reset();
    // At 0 Seek returns at once, until the next take-off event.
    FlyState = 0;
    RemoveWaitingList();
    ReturnToPool();
}

}  // namespace Tolva
