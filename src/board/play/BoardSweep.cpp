/*
 * Advances the board by one frame and carries out the state changes that pieces have asked for.
 * Step updates the pieces, removes strays, then sweeps the grid, where SweepCell acts on each
 * piece's stable state. WaitCheckTime measures the calm, and the closing tests run only when
 * CheckBoardSteady agrees. States set elsewhere, such as SyntheticClear from a bomb pair, take
 * effect here.
 */
#include "board/play/BoardSweep.h"

#include <fmt/format.h>

#include "board/MatchManager.h"
#include "board/build/BoardBuilder.h"
#include "board/goals/GoalTracker.h"
#include "board/model/BoardStage.h"
#include "board/piece/IChanSongDai.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardGravity.h"
#include "board/play/BoardSpawner.h"
#include "board/play/HintPresenter.h"
#include "board/play/HitRouter.h"
#include "board/play/LevelOutcome.h"
#include "board/play/Reshuffler.h"
#include "board/play/ShapeMerger.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

constexpr float ClockLimit = 2147483648.0f;

}  // namespace

void BoardSweep::Step(float delta) {
    BoardFlow& flow = board_.Flow;
    if (!flow.IsRunning()) return;
    board_.Merger().StepCombo(delta);
    UpdatePieces();
    DropStrays();
    CheckAllBoard(delta);
    flow.WaitCheckTime += delta;
    // Going back to 0 means that SteadySeconds must pass once more before the board counts as
    // steady.
    if (flow.WaitCheckTime > ClockLimit) flow.WaitCheckTime = 0;
    // Everything below needs a steady board. Each of the two tests is skipped while its flag is
    // set, and the idle hint clock advances only on steady frames.
    if (!CheckBoardSteady()) return;
    if (!flow.checkGameOver) board_.Outcome().CheckGameOver();
    if (!flow.checkBoardDie) board_.Shuffler().CheckBoardIsDie();
    board_.Hints().StepIdle(delta);
}

void BoardSweep::UpdatePieces() {
    BoardStage& stage = board_.Stage();
    for (const Cell cell : stage.Cells()) {
        // A step may remove the piece, so each layer is read afresh.
        if (MatchItem* cover = stage.TopItemAll[cell]) cover->UpdateItem();
        if (MatchItem* piece = stage.ItemAll[cell]) piece->UpdateItem();
        if (MatchItem* bottom = stage.BomItem1All[cell]) bottom->UpdateItem();
    }
}

// A stray is a spawned piece whose cell is held by a different piece. One whose cell is empty
// stays in the list.
void BoardSweep::DropStrays() {
    BoardStage& stage = board_.Stage();
    std::vector<Ref<MatchItem>>& spawned = board_.Spawner().ControlMatchItem;
    // Walking backwards lets an entry be erased without shifting those still to be visited.
    for (size_t i = spawned.size(); i-- > 0;) {
        // A copy, not a reference, because the erase below destroys the list's own entry while the
        // piece is still needed.
        const Ref<MatchItem> piece = spawned[i];
        if (!piece || piece->IsRecycled()) {
            spawned.erase(spawned.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        MatchItem* holder = stage.ItemAll[piece->GetCell()];
        if (!holder || holder == piece.Get()) continue;
        // A piece that is already being cleared is left to finish; its entry goes once it is
        // recycled.
        if (piece->IsIn(MatchState::CanClearState, MatchState::ClearingState, MatchState::ClearBombState,
                        MatchState::SyntheticClear)) {
            continue;
        }
        if (piece->Type == MatchType::NORMAL) stage.RemoveBaseMatchItem(*piece);
        spawned.erase(spawned.begin() + static_cast<std::ptrdiff_t>(i));
        piece->DestoryItem();
        // The text says that an obstacle not held by the manager was deleted, followed by its X
        // and Y.
        Log::Error(fmt::format("删除不在管理器的障碍:{}:{}", piece->X, piece->Y));
    }
}

void BoardSweep::CheckAllBoard(float delta) {
    BoardFlow& flow = board_.Flow;
    BoardStage& stage = board_.Stage();
    // Time gathers only while no bombs run and control is not banned; a pause keeps what has
    // gathered. With frames of 0.15 s the belts move on the third, at 0.45.
    if (flow.CanChuanSongDaiMove && !flow.HasRunningBombs() && !flow.GetIBanControlList()) {
        chuansongdaiTime += delta;
        if (chuansongdaiTime > BeltDelay) {
            chuansongdaiTime = 0;
            // The loop runs over a copy, so a belt step may change the stage's list without
            // upsetting the iteration.
            const std::vector<Ref<MatchItem>> belts = stage.ChuanSongDaiLists;
            for (const Ref<MatchItem>& belt : belts) {
                if (auto* head = dynamic_cast<IChanSongDai*>(belt.Get())) head->NextLoop();
            }
            // One permission buys one step of all belts; the flag has to be set again for the
            // next.
            flow.CanChuanSongDaiMove = false;
        }
    }
    // Rows go from 0 upwards, and a change made in one cell is already visible to the cells swept
    // after it.
    for (int y = 0; y < stage.Rows(); ++y) {
        for (int x = 0; x < stage.Columns(); ++x) SweepCell(x, y);
    }
}

// Handles the layers in turn: cover, bottom, then the piece itself. The piece is read again
// wherever a step may have replaced it.
void BoardSweep::SweepCell(int x, int y) {
    BoardStage& stage = board_.Stage();
    const Cell cell{x, y};
    if (!stage.GridAll[cell]) return;
    BoardBuilder builder = board_.Builder();
    // A cell of the grid without a piece gets a placeholder, and the rest waits for the next
    // sweep.
    if (!stage.ItemAll[cell]) {
        builder.CreateEmptyItem(x, y);
        return;
    }
    if (MatchItem* cover = stage.TopItemAll[cell]) {
        if (cover->GetStableState() == MatchState::NONE && cover->Hp == 0) {
            stage.TopItemAll.Put(cell, nullptr);
        } else if (cover->GetStableState() == MatchState::CanClearState) {
            if (cover->SpecialGroupHead) {
                // The parts are copied first, so that destroying them cannot disturb the list
                // being walked.
                const std::vector<Ref<MatchItem>> parts = cover->SpLists;
                for (const Ref<MatchItem>& part : parts) {
                    if (part) part->DestoryItem();
                }
                cover->SpecialGroupHead->SpLists.clear();
                cover->SpecialGroupHead = nullptr;
            } else {
                stage.TopItemAll.Put(cell, nullptr);
            }
        }
    }
    if (MatchItem* bottom = stage.BomItem1All[cell]; bottom && bottom->GetStableState() == MatchState::CanClearState) {
        stage.BomItem1All.Put(cell, nullptr);
    }
    MatchItem* piece = stage.ItemAll[cell];
    // This comes before the UnLock test on purpose: the piece may be reserved, as BombPairs leaves
    // it, and must still turn into its bomb.
    if (piece->GetStableState() == MatchState::CreateUnstableBomb) {
        board_.UpdateCurMissionProgress(piece->MatchID, 1);
        // The ray is moved out of the old piece before that piece is replaced, then handed to the
        // bomb.
        const Ref<Node> ray = std::exchange(piece->RayObj, {});
        const Ref<MatchItem> bomb = builder.CreateBoardMatchItem(x, y, piece->NextCreateMatchId, true, false);
        if (bomb) {
            bomb->SetStableState(MatchState::UnstableBomb);
            bomb->CheckState = MatchCheckState::NotCheckState;
            bomb->SetMidMatchItemAni("CreateUnstable");
            bomb->RayObj = ray;
            bomb->UnLock = true;
        }
        piece = stage.ItemAll[cell];
        if (!piece) return;
    }
    // Despite its name, a true UnLock marks a reserved piece. It neither falls nor clears nor is
    // tested for matches here until the flag is dropped.
    if (piece->UnLock) return;
    BoardGravity gravity(board_);
    const BoardFlow& flow = board_.Flow;
    switch (piece->GetStableState()) {
    case MatchState::CanSeleckState:
        board_.Hits().ClearItemAndBarrier(x, y, piece->ThreeMatchID, true, true, true);
        break;
    case MatchState::UnStableState:
    case MatchState::SteadyState:
    case MatchState::IsHeart:
        // The two flags differ: StopBoardFull only prevents the fall and still allows the match
        // tests below, while StopAllBomb leaves the cell at once.
        if (!flow.StopBoardFull) {
            if (flow.StopAllBomb) return;
            gravity.CheckBoardFill(x, y);
        }
        break;
    case MatchState::CanClearState:
        if (piece->Type == MatchType::BARRIER && piece->isSpecialHead) {
            const std::vector<Ref<MatchItem>> parts = piece->SpLists;
            for (const Ref<MatchItem>& part : parts) {
                if (!part) continue;
                // The part's cell is read before the part is destroyed. A placeholder is made only
                // if that cell still holds the part, so a newer occupant is not overwritten.
                const Cell partCell = part->GetCell();
                part->DestoryItem();
                if (stage.ItemAll[partCell] == part.Get()) builder.CreateEmptyItem(partCell.x, partCell.y);
            }
            if (piece->SpecialGroupHead) piece->SpecialGroupHead->SpLists.clear();
            piece->SpecialGroupHead = nullptr;
        } else if (piece->Type != MatchType::BOMB && piece->Type != MatchType::BARRIER) {
            board_.Hits().ClearBottomBoard(x, y);
        }
        builder.CreateEmptyItem(x, y);
        break;
    // Both bombs of a pair arrive here after Combine, so their mission progress is counted at this
    // point.
    case MatchState::SyntheticClear:
        board_.UpdateCurMissionProgress(piece->MatchID, 1);
        board_.Hits().ClearBottomBoard(x, y);
        piece->DestoryItem();
        builder.CreateEmptyItem(x, y);
        break;
    case MatchState::UnstableBomb: piece->BombClear(0); break;
    case MatchState::CreateState: {
        const Ref<MatchItem> made = builder.CreateBoardMatchItem(x, y, piece->NextCreateMatchId, true, false);
        if (made) {
            made->SetStableState(MatchState::CreateIngState);
            made->CheckState = MatchCheckState::NotCheckState;
            made->SetMidMatchItemAni("Create");
        } else if (stage.ItemAll[cell] == piece) {
            // A kind that places nothing leaves a free cell, not a piece that waits for good.
            if (!piece->IsIn(MatchState::CanClearState)) piece->DestoryItem();
            builder.CreateEmptyItem(x, y);
        }
        break;
    }
    default: break;
    }
    piece = stage.ItemAll[cell];
    if (!piece) return;
    // This runs before the next test so that a piece found ready now can be checked for matches in
    // the same sweep.
    if (piece->CheckState == MatchCheckState::NotCheckState && piece->GetStableState() == MatchState::UnStableState) {
        gravity.CheckMatchItemCanCheck(x, y);
    }
    // Barriers and bombs at rest are tested whatever their CheckState; other pieces must be
    // detectable.
    if (piece->IsAtRest() && (piece->CheckState == MatchCheckState::DetectableState ||
                              piece->Type == MatchType::BARRIER || piece->Type == MatchType::BOMB)) {
        gravity.CheckMatchBoardClear(x, y);
    }
}

bool BoardSweep::CheckBoardSteady() {
    BoardFlow& flow = board_.Flow;
    if (flow.GetWaitFaillList() || flow.GetIBanControlList()) {
        flow.Disturb();
        return false;
    }
    // Exactly SteadySeconds is enough, since only a smaller time is refused.
    if (flow.WaitCheckTime < SteadySeconds) return false;
    BoardStage& stage = board_.Stage();
    for (const Cell cell : stage.Cells()) {
        const MatchItem* piece = stage.ItemAll[cell];
        if (piece && piece->IsIn(MatchState::ClearingState, MatchState::CanClearState, MatchState::CanSeleckState)) {
            flow.Disturb();
            return false;
        }
    }
    // A separate loop, so that no reservation is dropped unless the whole board passed the scan
    // above. Whoever reserves a piece for longer must keep disturbing the flow, as FlyInLauncher
    // does in flight.
    for (const Cell cell : stage.Cells()) {
        MatchItem* piece = stage.ItemAll[cell];
        if (!piece) continue;
        if (piece->UnLock || piece->WasFind) Log::Error(fmt::format("容错：{} {}", piece->X, piece->Y));
        piece->UnLock = false;
        piece->WasFind = false;
    }
    return true;
}

}  // namespace Tolva
