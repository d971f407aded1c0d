/*
 * Prepares the next board of a level while the current one is played, then swaps the two.
 * InitChildMatchData loads the file and makes a hidden stage, which StartLoadChildMatchGrid fills
 * over several frames. StartNextChildMatchLevel makes that stage current, moves the old plain
 * pieces and bombs across through the spawner's LastItemAll, and starts the glide. When the glide
 * ends, the old root is destroyed and the next file, if there is one, is loaded the same way.
 */
#include "board/play/StageSwitcher.h"

#include <cstdlib>

#include <fmt/format.h>

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/build/BoardBuilder.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSpawner.h"
#include "board/pool/ObjectPoolManager.h"
#include "board/screen/MatchScreen.h"
#include "core/GameLog.h"
#include "core/Super.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

constexpr int PiecePoolBound = 20;

}  // namespace

Ref<BoardStage> StageSwitcher::MakeStage(const MatchData& data, float y) {
    const Ref<Node> root = Node::Create("BoardRoot", board_.Screen().BoardArea());
    root->SetLocalPosition({0, y});
    const Ref<BoardStage> stage = root->AddComponent<BoardStage>();
    stage->InitMatchPosition(data);
    return stage;
}

// With three files and childLevel at 1, the first call loads index 1 and leaves childLevel at 2
// with another stage to follow; the second loads index 2 and leaves 3 with none. A load that fails
// does not advance childLevel, and hasNextChildLevel stays false.
void StageSwitcher::InitChildMatchData(RowPtr<GameMatchLevel> level) {
    level_ = level;
    hasNextChildLevel = false;
    if (!level) return Log::Error("没有关卡数据");
    const std::vector<std::string>& files = level->LevelName;
    if (childLevel >= static_cast<int>(files.size())) return GameLog::Log("没有子关卡");
    std::optional<MatchData> data;
    try {
        data = Global::LoadMatchData(files[childLevel]);
    } catch (const Fault& failure) {
        // A file that is there but does not read is told as a missing one is, and the board in play goes on.
        Log::Error(failure.what());
    }
    if (!data) {
        Super::OpenSuperBoxMessageWindow("缺少子关卡数据");
        return;
    }
    canNextChild = true;
    ++childLevel;
    hasNextChildLevel = childLevel < static_cast<int>(files.size());
    waiting = MakeStage(*data, -StageGap);
    // Out of sight until the glide, it costs no drawing.
    waiting->GetNode().SetActive(false);
    board_.StartCoroutine(StartLoadChildMatchGrid(waiting));
}

// Laying one part a frame spreads the cost of the board over play. The stage may be destroyed
// during a wait, so it is tested after each one before the builder, which works on it by
// reference, goes on.
Routine StageSwitcher::StartLoadChildMatchGrid(Ref<BoardStage> stage) {
    BoardBuilder builder(board_, *stage);
    builder.LayGrid();
    co_await Wait::NextFrame();
    if (!stage) co_return;
    builder.LayOutline();
    co_await Wait::NextFrame();
    if (!stage) co_return;
    builder.LayMainLayer(nullptr);
    builder.LayPaths(false);
    co_await Wait::NextFrame();
    if (!stage) co_return;
    builder.LayBottomLayer(nullptr);
    co_await Wait::NextFrame();
    if (!stage) co_return;
    builder.LayTopLayer(nullptr);
}

// Empties the old grid of its plain pieces and bombs and stacks them by column. Each stack runs
// from the top row down, so its back is the lowest piece.
void StageSwitcher::CarryPieces(BoardStage& from, BoardStage& to) {
    BoardSpawner& spawner = board_.Spawner();
    spawner.LastItemAll.clear();
    for (int x = 0; x < from.Columns(); ++x) {
        std::vector<Ref<MatchItem>> stack;
        for (int y = 0; y < from.Rows(); ++y) {
            MatchItem* piece = from.ItemAll[{x, y}];
            if (!piece || (piece->Type != MatchType::NORMAL && piece->Type != MatchType::BOMB)) continue;
            from.ItemAll.Put({x, y}, nullptr);
            if (piece->Type == MatchType::NORMAL) from.RemoveBaseMatchItem(*piece);
            // It returns to the pool of its kind on the board it is carried to.
            to.Pools().CreatObjectPool<MatchItemPool>(
                piece->poolName_, MatchTools::GetMatchItemResourcesObj(piece->poolName_), PiecePoolBound);
            // The world position is kept, so the drop starts from where the piece was seen on the
            // old board.
            piece->GetNode().SetParentKeepingWorld(to.Pools().GetNode());
            piece->stage_ = &to;
            stack.emplace_back(piece);
        }
        // An empty stack is no stack.
        if (!stack.empty()) spawner.LastItemAll[x] = std::move(stack);
    }
    spawner.HasCarried = !spawner.LastItemAll.empty();
}

// Fills empty cells from the bottom up with the back of the column's stack, which keeps the pieces
// in order. A stack from rows 2, 5 and 7 over empty cells 7 and 6 puts the piece of row 7 in 7 and
// that of row 5 in 6; the third waits.
void StageSwitcher::WaitFull(BoardStage& stage) {
    BoardSpawner& spawner = board_.Spawner();
    const int columns = stage.Columns(), rows = stage.Rows();
    for (int x = 0; x < columns; ++x) {
        for (int y = rows - 1; y >= 0; --y) {
            MatchItem* here = stage.ItemAll[{x, y}];
            // Looked up again for each cell, because a stack is erased once its last piece is
            // taken.
            const auto stack = spawner.LastItemAll.find(x);
            if (!here || here->Type != MatchType::EMPTY || stack == spawner.LastItemAll.end()) continue;
            const Ref<MatchItem> carried = stack->second.back();
            stack->second.pop_back();
            if (stack->second.empty()) spawner.LastItemAll.erase(stack);
            if (!carried) continue;
            here->DestoryItem();
            stage.ItemAll.Put({x, y}, carried.Get());
            stage.AddBaseMatchItem(*carried);
            carried->AddFullPath(x, y);
            // On a board of 9 by 9, column 2 and row 7 give (2 + 1) * 0.02 = 0.06 seconds.
            const float delay = static_cast<float>(std::abs(columns / 2 - x) + (rows - 1 - y)) * DropDelayStep;
            carried->SetFullTime(delay);
        }
    }
    // The rest wait for their spawners out of sight.
    for (const auto& [x, stack] : spawner.LastItemAll) {
        for (const Ref<MatchItem>& piece : stack) {
            if (piece) piece->GetNode().SetActive(false);
        }
    }
    spawner.HasCarried = !spawner.LastItemAll.empty();
}

// Does nothing without a waiting board or during a glide. isNextChild stays set until the glide
// ends, which also keeps the reshuffle from touching either board.
void StageSwitcher::StartNextChildMatchLevel() {
    BoardFlow& flow = board_.Flow;
    if (flow.isNextChild || !waiting) return;
    canNextChild = false;
    flow.isNextChild = true;
    const Ref<BoardStage> old = &board_.Stage();
    const Ref<BoardStage> next = waiting;
    // Frees the slot for the board after this one; the local reference keeps the stage, and the
    // data read from it below, alive.
    waiting = nullptr;
    const MatchData& data = next->matchData;
    board_.Spawner().SetUp(data);
    board_.Spawner().ControlMatchItem.clear();
    board_.Moves().LevelType = data.MatchType;
    board_.Goals().SetUp(data);
    // Pieces are carried before the stages change over and dropped in after, so WaitFull already
    // works on the current stage.
    CarryPieces(*old, *next);
    board_.SetStage(next);
    WaitFull(*next);
    const Ref<Node> oldRoot = old->GetNode();
    const Ref<Node> newRoot = next->GetNode();
    newRoot->SetActive(true);
    board_.Tweens().MoveLocalY(oldRoot, oldRoot->GetLocalPosition().y + StageGap, GlideSeconds);
    // The new root rises from -StageGap to 0 while the old one rises by the same distance in the
    // same time, so the two move as one.
    board_.Tweens().MoveLocalY(newRoot, 0, GlideSeconds).OnComplete([this, oldRoot] {
        if (oldRoot) oldRoot->Destroy();
        board_.Flow.isNextChild = false;
        board_.Flow.ResetBoard();
        if (hasNextChildLevel) InitChildMatchData(level_);
    });
}

}  // namespace Tolva
