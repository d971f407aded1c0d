// A playable cell of a board, and a tile of the outline around the board and its holes.
#pragma once

#include "board/model/Cell.h"
#include "engine/scene/Control.h"

namespace Tolva {

class MatchAutoItem;

// Values of MatchGrid::GridType.
namespace GridKind {
constexpr int Cell = 1;
constexpr int Spawner = 2;
}  // namespace GridKind

class MatchGrid final : public Component {
public:
    int X = 0;
    int Y = 0;
    int GridType = GridKind::Cell;
    Control<MatchAutoItem> GridItem{this, "GridItem", Optional};

    void InitGrid(int x, int y, int type);
    void InitChildGrid(int x, int y, int type) { InitGrid(x, y, type); }
    Cell GetCell() const { return {X, Y}; }
};

// The sides of the board that an outline tile stands on; a tile on a corner is given both.
namespace OutlineSide {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Top = 3;
constexpr int Bottom = 4;
constexpr int Any = 5;  // Last: joins the tile to the outline.
}  // namespace OutlineSide

class MatchGridOutline final : public Component {
public:
    int X = 0;
    int Y = 0;
    Control<MatchAutoItem> GridItem{this, "GridItem"};

    // Registers the tile with the tiler of the board that it stands on.
    void InitGrid(int x, int y, int type);
    void InitChildGrid(int x, int y, int type) { InitGrid(x, y, type); }
};

}  // namespace Tolva
