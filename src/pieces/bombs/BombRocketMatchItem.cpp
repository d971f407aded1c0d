/*
 * Turns the piece's id into a flight axis at set-up and, when the bomb goes off, launches two
 * opposite rockets along it.
 */
#include "pieces/bombs/BombRocketMatchItem.h"

#include <fmt/format.h>

#include "board/BoardEffects.h"
#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "core/GameLog.h"
#include "pieces/Sounds.h"

namespace Tolva {

TOLVA_COMPONENT(BombRocketMatchItem);

// RocketType follows from MatchID, so the id must be set before this runs. An unknown id is logged
// and leaves RocketType as it was, Row by default.
void BombRocketMatchItem::InitMatchItemHandler() {
    if (MatchID == ItemId::ColumnRocket) {
        RocketType = Column;
    } else if (MatchID == ItemId::RowRocket) {
        RocketType = Row;
    } else {
        GameLog::LogError(fmt::format("非法id：{}", MatchID));
    }
    Sounds::Play("rocket_creation");
}

void BombRocketMatchItem::GoOff() {
    CreateRocketFly();
}

void BombRocketMatchItem::CreateRocketFly() {
    Sounds::Play("rocket_explode");
    MatchManager& board = Board();
    board.ClearBottomBoard(X, Y);
    const Vec2 position = GetLocalPosition();
    // Any value other than Row flies along the column.
    if (RocketType == Row) {
        BoardEffects::LaunchRocket(board, position, RocketDirection::Left, GetCell());
        BoardEffects::LaunchRocket(board, position, RocketDirection::Right, GetCell());
    } else {
        BoardEffects::LaunchRocket(board, position, RocketDirection::Up, GetCell());
        BoardEffects::LaunchRocket(board, position, RocketDirection::Down, GetCell());
    }
}

}  // namespace Tolva
