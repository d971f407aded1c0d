// Joins the tiles of a board's outline and of its honey into connected areas.
#pragma once

#include <map>

#include "board/model/Cell.h"
#include "engine/base/Ref.h"

namespace Tolva {

class MatchAutoItem;

using TileSet = std::map<Cell, Ref<MatchAutoItem>>;

class MatchAutoTileManager {
public:
    // A second tile for a cell is ignored, and so is the removal of one that is not registered.
    void SetHoneyTileGrid(MatchAutoItem& item) { Add(AutoHoneyItemDict, item); }
    void RemoveHoneyTileGrid(MatchAutoItem& item) { Remove(AutoHoneyItemDict, item); }
    void SetGridTileGrid(MatchAutoItem& item) { Add(AutoGridItemDict, item); }
    void RemoveGridTileGrid(MatchAutoItem& item) { Remove(AutoGridItemDict, item); }

    // The same for a set of the caller's own.
    static void Add(TileSet& set, MatchAutoItem& item);
    static void Remove(TileSet& set, MatchAutoItem& item);

    // Draws the tile at `point` and its neighbours; only that tile; after the tile at `point` has gone, its
    // neighbours and theirs.
    static void SetTile(const TileSet& set, Cell point);
    static void SetTile1(const TileSet& set, Cell point);
    static void SetTile2(const TileSet& set, Cell point);

private:
    TileSet AutoHoneyItemDict;
    TileSet AutoGridItemDict;
};

}  // namespace Tolva
