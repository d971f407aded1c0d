/*
 * Stores the position of a grid cell or an outline tile; for the outline it also hides the
 * quarters on the given side and hands the tile to the tiler.
 */
#include "board/model/MatchGrid.h"

#include "board/MatchTools.h"
#include "board/tiles/MatchAutoItem.h"

namespace Tolva {
namespace {

// Quarters of a tile: upper left, upper right, lower left, lower right.
constexpr int UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3;

// Nothing here shows a quarter again, so calls add up: Left hides 0 and 2, a following Top hides 0
// and 1, and only the lower right stays.
void HideQuarters(MatchAutoItem& tile, int a, int b) {
    tile.SprList.at(a)->SetActive(false);
    tile.SprList.at(b)->SetActive(false);
}

}  // namespace

TOLVA_COMPONENT(MatchGrid);
TOLVA_COMPONENT(MatchGridOutline);

void MatchGrid::InitGrid(int x, int y, int type) {
    X = x;
    Y = y;
    GridType = type;
}

void MatchGridOutline::InitGrid(int x, int y, int type) {
    X = x;
    Y = y;
    MatchAutoItem& tile = *GridItem;
    switch (type) {
    case OutlineSide::Left: HideQuarters(tile, UpperLeft, LowerLeft); break;
    case OutlineSide::Right: HideQuarters(tile, UpperRight, LowerRight); break;
    case OutlineSide::Top: HideQuarters(tile, UpperLeft, UpperRight); break;
    case OutlineSide::Bottom: HideQuarters(tile, LowerLeft, LowerRight); break;
    default: break;
    }
    tile.point = {X, Y};
    MatchTools::SetAutoGridItem(tile);
}

}  // namespace Tolva
