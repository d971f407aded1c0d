/*
 * Tests a settled board for a move that is left and, when there is none, deals its uncovered plain
 * pieces and bombs out again over the cells they hold. CheckBoardIsDie makes the test and either
 * fails the level or starts ResetAllItem; the booster's StartSwap awaits the same routine after
 * its animation. The pieces move through SwapController::SwapItem, and IsControl and StopUpdate
 * make ControlVerification refuse input until the glides have had their time.
 */
#include "board/play/Reshuffler.h"

#include <vector>

#include <fmt/format.h>

#include "board/MatchManager.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSweep.h"
#include "board/play/HintPresenter.h"
#include "board/play/LevelOutcome.h"
#include "board/play/SwapController.h"
#include "board/screen/BoosterBar.h"
#include "core/GameLog.h"
#include "engine/base/Random.h"

namespace Tolva {
namespace {

constexpr int ReshuffleBeats = 3;

}  // namespace

void Reshuffler::CheckBoardIsDie() {
    BoardFlow& flow = board_.Flow;
    if (flow.gameOver || flow.StopCreate || flow.StopUpdate || flow.StopBoardFull || flow.StopAllBomb ||
        flow.HasBombsToPlace() || !board_.Sweep().CheckBoardSteady()) {
        return;
    }
    if (flow.GetWaitFaillList() || flow.GetIBanControlList() || flow.isNextChild) return flow.Disturb();
    BoardStage& stage = board_.Stage();
    bool bombs = false;
    // A movable bomb, or a movable piece that has not settled, puts the test off; this pass makes nothing.
    for (const Cell cell : stage.Cells()) {
        MatchItem* piece = stage.ItemAll[cell];
        if (!piece) continue;
        // A covered bomb cannot be set off, so it is no way out.
        if (piece->Type == MatchType::BOMB && !stage.TopItemAll[cell]) bombs = true;
        if (!piece->CanMove()) continue;
        if (piece->Type == MatchType::BOMB || piece->GetStableState() != MatchState::SteadyState) return;
    }
    bool found = false;
    for (const Cell cell : stage.Cells()) {
        MatchItem* piece = stage.ItemAll[cell];
        if (!piece || !piece->CanMove() || !piece->CanThreeDestory()) continue;
        // One piece with a hint proves that a move is left, so the search ends there.
        if (!board_.Hints().CheckTipsMatchItem(*piece).empty()) {
            found = true;
            break;
        }
    }
    if (!found && !bombs) {
        // Counts 0 to 4 still get a reshuffle and 5 fails the level. The count rises here and not
        // in ResetAllItem, so the booster uses up none of the allowance.
        if (ResetCount >= AllowedReshuffles) {
            board_.Outcome().Fail();
        } else {
            ++ResetCount;
            board_.StartCoroutine(ResetAllItem());
        }
    }
    // The returns above leave this flag as it was, so a test that was put off does not pass for
    // one that was made.
    flow.checkBoardDie = true;
}

Routine Reshuffler::ResetAllItem() {
    BoardFlow& flow = board_.Flow;
    if (flow.gameEnd || flow.gameOver || flow.isNextChild) co_return;
    flow.checkBoardDie = true;
    board_.Hints().Stop();
    flow.IsControl = false;
    flow.StopUpdate = true;
    SwapController& swaps = board_.Swaps();
    swaps.ResetAllItems.clear();
    GameLog::Log("重置棋盘");
    BoardStage& stage = board_.Stage();
    // Both lists are filled before the first exchange, because SwapItem overwrites grid cells
    // whose old piece may still be waiting for its turn.
    std::vector<MatchItem*> pieces;
    std::vector<Cell> places;
    for (const Cell cell : stage.Cells()) {
        MatchItem* piece = stage.ItemAll[cell];
        if (!stage.GridAll[cell] || !piece || stage.TopItemAll[cell]) continue;
        if (piece->Type != MatchType::NORMAL && piece->Type != MatchType::BOMB) continue;
        pieces.push_back(piece);
        swaps.ResetAllItems.emplace_back(piece);
        places.push_back(cell);
    }
    for (MatchItem* piece : pieces) {
        // Draws without putting back: with places A, B and C, index 1 gives B and leaves A and C
        // for the next piece. There are as many places as pieces, so the range is not empty, and a
        // piece may draw its own cell.
        const int index = Random::Game().Range(0, static_cast<int>(places.size()));
        const Cell place = places[index];
        places.erase(places.begin() + index);
        swaps.SwapItem({place.x, place.y}, *piece);
    }
    for (int beat = 0; beat < ReshuffleBeats; ++beat) co_await Wait::Seconds(BoardFlow::ShortWait);
    swaps.ResetAllItems.clear();
    flow.IsControl = true;
    flow.StopUpdate = false;
    flow.ResetBoard();
}

Routine Reshuffler::StartSwap() {
    BoardFlow& flow = board_.Flow;
    BoosterBar& bar = board_.Boosters();
    flow.isSwap = true;
    const float length = bar.PlayWhirlwind();
    GameLog::Log(fmt::format("动画：Idle的动画 长度：{}", length));
    board_.Hints().isNotShowAI = true;
    // The reshuffle starts at 60% of the clip: after 1.2 seconds for a clip of 2.
    co_await Wait::Seconds(0.6f * length);
    flow.isSwap = false;
    bar.HidMaskProp();
    co_await ResetAllItem();
}

}  // namespace Tolva
