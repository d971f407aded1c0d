/*
 * Turns groups of equal pieces into cleared lines or boosters. A cascade enters through
 * CheckMatchNewSweets and a player's swap through MatchNewSweets and MatchMoveMerge; both have the
 * cutter split the group into shapes and hand each to ClearToShape. A line of three is hit where
 * it stands, while a bigger shape sends its pieces to the first uncovered one, and Complete then
 * marks that cell for its booster. Merges in flight share collectAllMatchItem, and lines of three
 * share the combo count that StepCombo runs down.
 */
#include "board/play/ShapeMerger.h"

#include <fmt/format.h>

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/goals/GoalTracker.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/HitRouter.h"
#include "core/GameLog.h"
#include "core/audio/AudioSeWavManager.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

// The flight of the n-th piece into its booster lasts FlightBase + n * FlightStep seconds.
constexpr float FlightBase = 0.05f;
constexpr float FlightStep = 0.03f;
// Goal flights of a merge start this many hundredths of a second apart.
constexpr int FlightDelayStep = 4;

std::string_view ShapeName(MatchShape shape) {
    switch (shape) {
    case MatchShape::THREE: return "THREE";
    case MatchShape::FOURTIAN: return "FOURTIAN";
    case MatchShape::FOURCROSS: return "FOURCROSS";
    case MatchShape::FOURCOLUMN: return "FOURCOLUMN";
    case MatchShape::FIVEII: return "FIVEII";
    case MatchShape::FIVET: return "FIVET";
    case MatchShape::FIVEL: return "FIVEL";
    case MatchShape::FIVE: return "FIVE";
    default: return "NONE";
    }
}

}  // namespace

// The item's own cell is refused, so a piece is not counted as its own neighbour, nor is whatever
// the grid holds at the cell it is leaving. Colours are compared by ThreeMatchID. A piece already
// found, unlocking or not at rest stays out, as does one under a cover for which CanTopCover
// holds.
bool ShapeMerger::CheckTheSameMatch(const MatchItem& item, Cell cell) const {
    const BoardStage& stage = item.Stage();
    if (cell == item.GetCell() || !stage.Contains(cell)) return false;
    const MatchItem* piece = stage.ItemAll[cell];
    if (!piece || piece->Type == MatchType::EMPTY || piece->CanTopCover() || !piece->CanThreeClear()) return false;
    if (piece->ThreeMatchID != item.ThreeMatchID || piece->WasFind || piece->UnLock) return false;
    if (!piece->IsAtRest()) return false;
    const MatchItem* cover = stage.TopItemAll[cell];
    return !cover || !cover->CanTopCover();
}

bool ShapeMerger::CheckNearCanThreeMatchSweets(const MatchItem& item, Cell at) const {
    return MatchDetector::CheckNearCanThreeMatchSweets(at, [&](Cell cell) { return CheckTheSameMatch(item, cell); });
}

// Asks more than the move path does: besides a group of at least three, no piece in it may be in
// NotCheckState. ExchangeSweets puts both swapped pieces in that state, so a cascade cannot merge
// them before their move is decided.
bool ShapeMerger::CheckMatchNewSweets(MatchItem& item) {
    if (item.CanTopCover() || item.Type == MatchType::BOMB || !item.CanThreeDestory()) return false;
    const std::vector<Cell> group =
        detector_.Collect(item.GetCell(), item.GetCell(), [&](Cell cell) { return CheckTheSameMatch(item, cell); });
    if (group.size() < 3) return false;
    const BoardStage& stage = item.Stage();
    for (const Cell cell : group) {
        if (stage.ItemAll[cell]->CheckState == MatchCheckState::NotCheckState) return false;
    }
    MatchMerge(group);
    return true;
}

// The group is searched from the new cell, while CheckTheSameMatch still compares with the piece's
// own. Fewer than three cells give an empty list, which callers read as no match.
std::vector<Cell> ShapeMerger::MatchNewSweets(MatchItem& sweet, int newX, int newY) {
    if (!sweet.CanThreeClear() || !sweet.CanThreeDestory()) return {};
    std::vector<Cell> group =
        detector_.Collect(sweet.GetCell(), {newX, newY}, [&](Cell cell) { return CheckTheSameMatch(sweet, cell); });
    if (group.size() <= 2) return {};
    return group;
}

// One group may hold several shapes, and each is cleared by itself. When the cutter finds none,
// the cells are logged and the pieces stay as they are.
void ShapeMerger::MatchMerge(std::span<const Cell> group) {
    const std::vector<CellShape> shapes = cutter_.ToCutShape(group);
    if (shapes.empty()) {
        for (const Cell cell : group) Log::Error(fmt::format("Error:{}|{}", cell.x, cell.y));
        GameLog::Log("啥图形也没找到");
        return;
    }
    for (const CellShape& shape : shapes) ClearToShape(shape);
}

void ShapeMerger::MatchMoveMerge(std::span<const Cell> group) {
    const std::vector<CellShape> shapes = cutter_.ToCutMoveShape(group);
    // What no shape took is looked at again as a cascade.
    const BoardStage& stage = board_.Stage();
    for (const Cell cell : cutter_.Leftovers()) {
        if (MatchItem* piece = stage.ItemAll[cell]) piece->CheckState = MatchCheckState::DetectableState;
    }
    if (shapes.empty()) return GameLog::Log("啥图形也没找到");
    for (const CellShape& shape : shapes) ClearToShape(shape);
}

void ShapeMerger::ClearInPlace(std::vector<MatchItem*> pieces) {
    HitRouter hits = board_.Hits();
    int count = 0;
    for (MatchItem* piece : pieces) {
        // Numbers the pieces 0, 1, 2 in shape order before the hit, so that the number is there
        // when the clear reads it.
        piece->waitIndex = count++;
        hits.ClearItemAndBarrier(piece->X, piece->Y, piece->ThreeMatchID, true, true, true);
    }
}

// After game over every shape takes the in-place path, so no booster is made and the combo does
// not rise. Otherwise a line of three raises the combo and restarts its clock, and a bigger shape
// goes on to the flight below.
void ShapeMerger::ClearToShape(const CellShape& shape) {
    BoardStage& stage = board_.Stage();
    std::vector<MatchItem*> pieces;
    for (const Cell cell : shape.Cells) {
        if (MatchItem* piece = stage.ItemAll[cell]) pieces.push_back(piece);
    }
    const bool over = board_.Flow.gameOver;
    if (shape.Shape == MatchShape::THREE || over) {
        if (shape.Shape == MatchShape::THREE && !over) {
            ++ComThree;
            ComTime = 0;
            if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlayCombAudio(ComThree);
        }
        return ClearInPlace(std::move(pieces));
    }
    HitRouter hits = board_.Hits();
    // Covered pieces never fly: their covers take the hit where they stand, the last first.
    for (size_t i = pieces.size(); i-- > 0;) {
        // Going from the back keeps the indices still to be visited valid after an erase.
        MatchItem* piece = pieces[i];
        if (!stage.TopItemAll[piece->GetCell()]) continue;
        hits.ClearItemAndBarrier(piece->X, piece->Y, piece->ThreeMatchID, true, true, true);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // With every piece covered there is no cell to fly to, and the shape ends without a booster.
    if (pieces.empty()) return;
    MatchItem& point = *pieces.front();
    const int n = static_cast<int>(pieces.size());
    board_.UpdateCurMissionProgress(point.MatchID, 1);
    // For four pieces the booster's piece gets 4 * 3 = 12 and the flying ones 0, 4 and 8, so its
    // goal flight starts last. The flights themselves last 0.05, 0.08 and 0.11 seconds.
    point.waitIndex = FlightDelayStep * (n - 1);
    hits.ClearItemAndBarrier(point.X, point.Y, point.ThreeMatchID, false, true, true);
    point.SetSyntheticState();
    // The local list belongs to this merge and goes into its completion; the shared one gathers
    // the pieces whose goals are still to be counted.
    std::vector<Ref<MatchItem>> flying;
    for (size_t i = 1; i < pieces.size(); ++i) {
        flying.emplace_back(pieces[i]);
        collectAllMatchItem.emplace_back(pieces[i]);
    }
    const Vec2 target = stage.CalcPosition(point.GetCell());
    const PieceRef pointRef(point);
    Tween sequence = point.Tweens().Sequence();
    bool anyFlight = false;
    for (size_t i = 0; i < flying.size(); ++i) {
        MatchItem& member = *flying[i];
        hits.ClearItemAndBarrier(member.X, member.Y, point.ThreeMatchID, false, true, true);
        member.SetSyntheticState();
        // A piece that is already on the booster's cell has no way to fly. It stays in both lists
        // and is completed with the others.
        if (member.GetCell() == point.GetCell()) continue;
        member.waitIndex = FlightDelayStep * static_cast<int>(i);
        const float seconds = FlightBase + FlightStep * static_cast<float>(i);
        sequence.Insert(0, member.Tweens().MoveLocal(member.GetNode(), target, seconds).SetEase(Ease::Linear));
        anyFlight = true;
    }
    const MatchShape kind = shape.Shape;
    const auto complete = [this, pointRef, kind, flying] {
        // If the booster's piece is gone by then, the completion does nothing.
        if (pointRef) Complete(*pointRef, kind, flying);
    };
    // A merge with nothing in flight still completes.
    if (anyFlight) {
        sequence.OnComplete(complete);
    } else {
        sequence.Kill();
        point.After(0, complete);
    }
}

void ShapeMerger::Complete(MatchItem& point, MatchShape shape, const std::vector<Ref<MatchItem>>& flying) {
    // Takes the whole shared list and leaves it empty, so a later completion cannot count the same
    // pieces again.
    const std::vector<Ref<MatchItem>> arrived = std::exchange(collectAllMatchItem, {});
    for (const Ref<MatchItem>& piece : arrived) {
        if (piece) board_.CheckIsCollectClear(*piece);
    }
    board_.Hits().ClearBottomBoard(point.X, point.Y);
    board_.CheckIsCollectClear(point);
    for (const Ref<MatchItem>& piece : flying) {
        // A piece that left SyntheticState during its flight has been taken over by something else
        // and keeps its state.
        if (piece && piece->GetStableState() == MatchState::SyntheticState) {
            piece->SetStableState(MatchState::SyntheticClear);
        }
    }
    const int booster = BoosterOf(shape);
    if (booster == 0) return Log::Error(fmt::format("这个形状怎么能走到这里:{}", ShapeName(shape)));
    // The grid is asked again for the piece on the cell, and the booster is set as that piece's
    // next state; with an empty cell nothing is set.
    if (MatchItem* here = point.Stage().ItemAll[point.GetCell()]) here->SetNextCreateState(booster);
    MatchTools::GetEffectObj("BoosterBirth", point.X, point.Y, 1);
}

// Time runs only while a combo is up. With steps of 0.25 seconds the fourth one after a line of
// three reaches ComboSeconds and clears the count; another line before that sets ComTime back to
// 0.
void ShapeMerger::StepCombo(float delta) {
    if (ComThree == 0) return;
    ComTime += delta;
    if (ComTime >= ComboSeconds) {
        ComThree = 0;
        ComTime = 0;
    }
}

}  // namespace Tolva
