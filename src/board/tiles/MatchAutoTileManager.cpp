/*
 * Keeps the quarter sprites of a connected area in line with the cells in its TileSet. Add and
 * Remove change the set first and redraw afterwards, because shapes are worked out from which
 * cells the set contains.
 */
#include "board/tiles/MatchAutoTileManager.h"

#include "board/tiles/MatchAutoItem.h"
#include "board/tiles/MatchAutoTileDir.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// In the order of their numbers, from 1.
constexpr Cell Neighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

}  // namespace

void MatchAutoTileManager::Add(TileSet& set, MatchAutoItem& item) {
    // A second tile on an occupied cell is ignored: the first stays and nothing is redrawn.
    if (set.try_emplace(item.point, &item).second) SetTile(set, item.point);
}

void MatchAutoTileManager::Remove(TileSet& set, MatchAutoItem& item) {
    const auto entry = set.find(item.point);
    if (entry == set.end()) return Log::Error(fmt::format("No tile to remove at {},{}", item.point.x, item.point.y));
    if (entry->second) entry->second->SprClear();
    // Erased before the redraw, so that the neighbours close their sides towards this cell.
    set.erase(entry);
    SetTile2(set, item.point);
}

void MatchAutoTileManager::SetTile(const TileSet& set, Cell point) {
    SetTile1(set, point);
    for (Cell offset : Neighbours) {
        if (set.contains(point + offset)) SetTile1(set, point + offset);
    }
}

// The point must be in the set. With only {1, 0} beside it, index 4 gives number 5, and "5" leads
// to the sprites 9, 10, 21 and 22.
void MatchAutoTileManager::SetTile1(const TileSet& set, Cell point) {
    std::vector<int> present;
    for (int i = 0; i < std::ssize(Neighbours); ++i) {
        if (set.contains(point + Neighbours[i])) present.push_back(i + 1);
    }
    const std::vector<std::string> sprites = Split(GetSpriteStr(GetDirEnum(Join(present, ","))), ',');
    for (size_t i = 0; i < sprites.size(); ++i) set.at(point)->SprList.at(i)->SetSpriteName(sprites[i]);
}

void MatchAutoTileManager::SetTile2(const TileSet& set, Cell point) {
    for (Cell offset : Neighbours) {
        if (set.contains(point + offset)) SetTile(set, point + offset);
    }
}

}  // namespace Tolva
