// What the board does when a build lacks the pieces' effects or the screens it opens, as a build of the board on its
// own does: each effect hits the cells it would reach, a goal flight counts on the spot, no music starts and a help
// page closes at once. The real definitions replace these.
#include "board/BoardEffects.h"
#include "board/MatchManager.h"
#include "board/goals/MatchCollectItem.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "core/Super.h"
#include "core/audio/Music.h"

namespace Tolva::BoardEffects {
namespace {

Cell CellAt(MatchManager& board, Vec2 position) {
    const BoardStage& stage = board.Stage();
    const float half = BoardStage::CellSize / 2;
    return {static_cast<int>(std::floor((position.x + stage.Columns() * half) / BoardStage::CellSize)),
            static_cast<int>(std::floor((stage.Rows() * half - position.y) / BoardStage::CellSize))};
}

void HitAround(MatchManager& board, Cell centre, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) board.SetClearMatchItem(centre.x + dx, centre.y + dy);
    }
}

void HitLine(MatchManager& board, Cell through, bool row) {
    const BoardStage& stage = board.Stage();
    const int length = row ? stage.Columns() : stage.Rows();
    for (int i = 0; i < length; ++i) board.SetClearMatchItem(row ? i : through.x, row ? through.y : i);
}

}  // namespace

[[gnu::weak]] void LaunchPlane(MatchManager& board, Vec2 position, int) {
    HitAround(board, CellAt(board, position), 0);
}

[[gnu::weak]] void LaunchCarrier(MatchManager& board, Vec2 position, int, MatchItem&, MatchItem&) {
    HitAround(board, CellAt(board, position), 1);
}

[[gnu::weak]] void LaunchRocket(MatchManager& board, Vec2, int direction, Cell from) {
    HitLine(board, from, direction == RocketDirection::Left || direction == RocketDirection::Right);
}

[[gnu::weak]] void BlastTntPair(MatchManager& board, Vec2, Cell cell) {
    HitAround(board, cell, 3);
}

[[gnu::weak]] void BlastWholeBoard(MatchManager& board, Vec2, Cell) {
    for (const Cell cell : board.Stage().Cells()) board.SetClearMatchItem(cell.x, cell.y);
}

[[gnu::weak]] void TurnColorIntoBombs(MatchManager& board, Vec2, Cell cell, int) {
    HitAround(board, cell, 1);
}

[[gnu::weak]] void SwingHammer(MatchManager& board, Cell target) {
    board.SetPropClearMatchItem(target.x, target.y);
}

[[gnu::weak]] void FireRowMissile(MatchManager& board, Cell target) {
    HitLine(board, target, true);
}

[[gnu::weak]] void FireColumnStrike(MatchManager& board, Cell target) {
    HitLine(board, target, false);
}

[[gnu::weak]] void FlyToGoal(MatchManager&, const MatchItem&, MatchCollectItem& counter) {
    counter.SetAniCollectNumber();
}

[[gnu::weak]] void FlyToCurtain(MatchManager&, const MatchItem&, MatchItem& curtain) {
    curtain.NorClear(0);
}

[[gnu::weak]] void FlyCoin(MatchManager&, const MatchItem&, MatchCollectItem& counter) {
    counter.SetAniCollectNumber();
}

[[gnu::weak]] void FlyBonusCoin(MatchManager&, Vec2, int, MatchCollectItem& counter) {
    counter.SetAniCollectGold();
}

}  // namespace Tolva::BoardEffects

namespace Tolva::Global {

[[gnu::weak]] void CommonBgmPlay(std::string_view) {}

}  // namespace Tolva::Global

namespace Tolva::Super {

[[gnu::weak]] void OpenHelpUIWindow(int, Action EndCallBack) {
    if (EndCallBack) EndCallBack();
}

}  // namespace Tolva::Super
