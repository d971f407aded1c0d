// The effects that the board starts without knowing their classes. The bodies are in pieces/.
#pragma once

#include "board/model/Cell.h"
#include "engine/base/Math.h"

namespace Tolva {

class MatchCollectItem;
class MatchItem;
class MatchManager;

// The direction codes of a flying rocket.
namespace RocketDirection {
constexpr int Left = 0;
constexpr int Up = 1;
constexpr int Right = 2;
constexpr int Down = 3;
}  // namespace RocketDirection

// What a plane that was swapped with another bomb carries.
namespace CarrierLoad {
constexpr int RowRocket = 0;
constexpr int ColumnRocket = 1;
constexpr int Tnt = 2;
}  // namespace CarrierLoad

// Positions are local to the board.
namespace BoardEffects {

// Bomb pairs. A plane of `type` 1, 2 or 3 takes off to its own side.
void LaunchPlane(MatchManager& board, Vec2 position, int type);
void LaunchCarrier(MatchManager& board, Vec2 position, int load, MatchItem& sweet1, MatchItem& sweet2);
void LaunchRocket(MatchManager& board, Vec2 position, int direction, Cell from);
void BlastTntPair(MatchManager& board, Vec2 position, Cell cell);
void BlastWholeBoard(MatchManager& board, Vec2 position, Cell cell);
void TurnColorIntoBombs(MatchManager& board, Vec2 position, Cell cell, int bombId);

// Tap boosters.
void SwingHammer(MatchManager& board, Cell target);
void FireRowMissile(MatchManager& board, Cell target);
void FireColumnStrike(MatchManager& board, Cell target);

// Goal flights, from where the piece stands.
void FlyToGoal(MatchManager& board, const MatchItem& piece, MatchCollectItem& counter);
void FlyToCurtain(MatchManager& board, const MatchItem& piece, MatchItem& curtain);
void FlyCoin(MatchManager& board, const MatchItem& piece, MatchCollectItem& counter);
void FlyBonusCoin(MatchManager& board, Vec2 position, int index, MatchCollectItem& counter);

}  // namespace BoardEffects
}  // namespace Tolva
