// Plays a board written in the level notation through the real game, and reads back what stands on it.
#pragma once

#include <string_view>

#include "board/MatchManager.h"
#include "board/model/Cell.h"
#include "tests/support/GameTest.h"
#include "tools/packer/levels/LevelSource.h"

namespace Tolva {

class MatchItem;

// The words that a level may name items by: the item table's names and the shared legend.
ItemLegend ReadItemLegend();

class PieceBoard : public GameTest {
protected:
    // Opens the level, which names items by id, by the words of the item table or of the shared legend, and waits
    // until the player may act.
    void Open(std::string_view source);
    Json State() { return Do("board"); }
    // Of the last State(): the item id in a cell of a layer ("main", "top", "bottom") and its hit points.
    int At(const Json& state, std::string_view layer, int x, int y) const;
    int Hp(const Json& state, int x, int y) const { return At(state, "hp", x, y); }
    // How many cells of the main layer hold the item.
    int Count(const Json& state, int id) const;
    // What a goal still needs; 0 once it is met.
    int Goal(const Json& state, int id) const;

    // The open board, and the pieces on its layers.
    MatchManager& Match() const;
    MatchItem* Main(Cell cell) const;
    MatchItem* Top(Cell cell) const;
    // Swings the hammer at a cell, as the booster bar does once the stock is paid, and waits for the board.
    void Hammer(Cell cell);
};

}  // namespace Tolva
