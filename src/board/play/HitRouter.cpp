/*
 * Decides which layer of a cell takes a hit: the cover on top, the piece in the middle or the
 * bottom layer. The three Set... entries share one pattern: a piece out of play or of type EMPTY
 * lets the hit through to ClearBottomBoard, and a cover stops it. They differ in what they demand
 * of the target before calling BombClear. Colour matches come in through ClearItemAndBarrier,
 * which goes on to the four neighbours and, for pieces of a card group, plays the absorb effects.
 */
#include "board/play/HitRouter.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

constexpr float AbsorbFlight = 0.6f;
constexpr float HorizontalAbsorbLife = 2;
constexpr float VerticalAbsorbLife = 0.6f;
constexpr float ColourAbsorbLife = 2;

// A colour without an effect yields an empty view, which AbsorbIntoCard tests; 10005, for
// instance, falls through to the default.
std::string_view AbsorbEffectOf(int colour) {
    switch (colour) {
    case 10001: return "ElementStarAbsorb";
    case 10002: return "ElementTriangleAbsorb";
    case 10003: return "ElementHeartAbsorb";
    case 10004: return "ElementHollowCircleAbsorb";
    case 10006: return "ElementBlockAbsorb";
    default: return {};
    }
}

// Without CanAssignDestory a piece takes hits of any colour; with it, only the colours in its
// AssignList.
bool Admits(const MatchItem& piece, int colour) {
    return !piece.CanAssignDestory() || std::ranges::find(piece.AssignList, colour) != piece.AssignList.end();
}

}  // namespace

HitRouter::HitRouter(MatchManager& board) : board_(board), stage_(board.Stage()) {}

bool HitRouter::IsOutOfPlay(const MatchItem& piece) {
    return piece.Hp <= 0 || piece.IsIn(MatchState::NONE, MatchState::SyntheticState, MatchState::CreateIngState,
                                       MatchState::SyntheticClear);
}

void HitRouter::SetClearMatchItem(int x, int y) {
    const Cell cell{x, y};
    MatchItem* piece = stage_.ItemAll[cell];
    // With no piece in the middle layer the hit ends here, and the bottom layer is not touched
    // either.
    if (!piece) return;
    if (IsOutOfPlay(*piece)) return ClearBottomBoard(x, y);
    // The cover uses up the hit even when it cannot be bomb-cleared, so nothing beneath it is
    // harmed.
    if (MatchItem* cover = stage_.TopItemAll[cell]) {
        if (cover->CanBombClear()) cover->BombClear(0);
        return;
    }
    if (piece->Type == MatchType::EMPTY) return ClearBottomBoard(x, y);
    if (piece->Type == MatchType::BOMB || piece->CanBombClear()) piece->BombClear(0);
}

void HitRouter::SetHurtClearMatchItem(int x, int y, int) {
    const Cell cell{x, y};
    MatchItem* piece = stage_.ItemAll[cell];
    // IsHeart makes a piece, cover or bottom ignore this kind of hit, which the other two entries
    // do not check.
    if (!piece || piece->GetStableState() == MatchState::IsHeart) return;
    MatchItem* cover = stage_.TopItemAll[cell];
    if (!IsOutOfPlay(*piece)) {
        if (cover) {
            if (cover->CanBombClear() && cover->GetStableState() != MatchState::IsHeart) cover->BombClear(0);
        } else if (piece->Type == MatchType::EMPTY) {
            ClearBottomBoard(x, y);
        } else if (piece->CanBombClear()) {
            // Unlike a blast hit, this makes no exception for bombs: a BOMB without CanBombClear
            // stays as it is.
            piece->BombClear(1);
        }
        return;
    }
    MatchItem* bottom = stage_.BomItem1All[cell];
    // For a piece out of play the hit goes down more rarely than in the other entries: not under a
    // cover, and not beneath a NORMAL or BOMB piece.
    if (!cover && bottom && piece->Type != MatchType::NORMAL && piece->Type != MatchType::BOMB &&
        bottom->GetStableState() != MatchState::IsHeart) {
        ClearBottomBoard(x, y);
    }
}

void HitRouter::SetPropClearMatchItem(int x, int y) {
    const Cell cell{x, y};
    MatchItem* piece = stage_.ItemAll[cell];
    if (!piece) return;
    if (IsOutOfPlay(*piece)) return ClearBottomBoard(x, y);
    // Neither the cover nor the piece is asked for CanBombClear here, which is what makes a
    // booster stronger than a blast.
    if (MatchItem* cover = stage_.TopItemAll[cell]) return cover->BombClear(0);
    if (piece->Type == MatchType::EMPTY) return ClearBottomBoard(x, y);
    piece->BombClear(0);
}

void HitRouter::ClearBottomBoard(int x, int y) {
    const Cell cell{x, y};
    MatchItem* bottom = stage_.BomItem1All[cell];
    if (stage_.TopItemAll[cell] || !bottom) return;
    // A bottom piece already marked for clearing or still being created is left alone, so several
    // hits at once do not count against it again.
    if (bottom->IsIn(MatchState::CanClearState, MatchState::CreateIngState)) return;
    bottom->NorClear(0);
}

bool HitRouter::ClearItemAndBarrier(int x, int y, int clearColor, bool IsClearMySelf, bool isClearNear,
                                    bool isClearTop) {
    const Cell cell{x, y};
    MatchItem* cover = stage_.TopItemAll[cell];
    if (IsClearMySelf) {
        // One hit takes one layer: if there is a cover it is cleared and the piece below stays.
        // Without IsClearMySelf only a cover can be hit, and only if isClearTop asks for it.
        if (MatchItem* target = cover ? cover : stage_.ItemAll[cell]) target->NorClear(clearColor);
    } else if (isClearTop && cover) {
        cover->NorClear(clearColor);
    }
    if (isClearNear) ClearBarrier(x, y, clearColor);
    return true;
}

void HitRouter::ClearBarrier(int x, int y, int ClearColor) {
    const Cell from{x, y};
    for (const Cell step : {Step::Left, Step::Right, Step::Up, Step::Down}) {
        const Cell near = from + step;
        // Cells on the edge have neighbours outside the board, which must be ruled out before the
        // layers are indexed.
        if (!stage_.Contains(near)) continue;
        if (MatchItem* cover = stage_.TopItemAll[near]) {
            if (cover->CanNearClear() && Admits(*cover, ClearColor)) cover->NorClear(ClearColor);
            // A cover shields its piece even when it refuses the hit itself.
            continue;
        }
        MatchItem* piece = stage_.ItemAll[near];
        if (!piece || !piece->CanNearClear() || !Admits(*piece, ClearColor)) continue;
        MatchItem* head = piece->SpecialGroupHead.Get();
        // The effect starts before NorClear, so the head's Hp is read as it was before this hit; a
        // card already at zero draws no more effects. The flight starts at the matched cell, not
        // at the neighbour.
        if (head && head->GetObjPos() && head->Hp > 0) AbsorbIntoCard(*head, from, step.y == 0, ClearColor);
        piece->NorClear(ClearColor);
    }
}

void HitRouter::AbsorbIntoCard(MatchItem& card, Cell from, bool horizontal, int colour) {
    // The caller has checked that GetObjPos is not null; it is used here without a test.
    const Ref<Animator> gem = card.GetObjPos();
    const Vec2 target = gem->GetNode().GetPosition();
    const auto fly = [&](std::string_view effect, float life) {
        const Ref<Node> obj = MatchTools::GetEffectObj(effect, from.x, from.y, life);
        // Without an effect object an empty tween is returned, so the caller must test IsActive
        // before attaching a callback.
        if (!obj) return Tween();
        return card.Tweens().Move(obj, target, AbsorbFlight);
    };
    const Tween absorb = fly("CardAbsorb", horizontal ? HorizontalAbsorbLife : VerticalAbsorbLife);
    if (absorb.IsActive()) {
        absorb.OnComplete([gem] {
            // The gem can disappear during the flight, hence the test on landing.
            if (gem) gem->Play("SeIdle");
        });
    }
    const std::string_view colourEffect = AbsorbEffectOf(colour);
    if (!colourEffect.empty()) {
        fly(colourEffect, ColourAbsorbLife);
    } else if (horizontal && card.CanAssignDestory()) {
        Log::Error(fmt::format("未设置对应生成特效：{}", colour));
    }
}

}  // namespace Tolva
