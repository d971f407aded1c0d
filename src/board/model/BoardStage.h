// One board of a level: its cells, its pieces and its pools. It sits on the board's root and goes with it.
#pragma once

#include <map>
#include <vector>

#include "board/model/Layer.h"
#include "board/tiles/MatchAutoTileManager.h"
#include "data/levels/MatchData.h"
#include "engine/scene/Node.h"

namespace Tolva {

class MatchGrid;
class MatchItem;
class ObjectPoolManager;

class BoardStage final : public Component {
public:
    // The side of a cell, in the units of the pool container under which every piece and effect lives.
    static constexpr float CellSize = 64;

    MatchData matchData;

    Layer<MatchGrid> GridAll;  // Null is a hole.
    PieceLayer BomItem1All;    // Under the pieces.
    PieceLayer ItemAll;        // A free cell holds the EMPTY placeholder.
    PieceLayer TopItemAll;     // Covers.

    std::vector<Cell> CreateGrid;  // The spawners.
    // The plain pieces by item id, in the order they came.
    OrderedMap<int, std::vector<Ref<MatchItem>>> BaseMatchItem;
    std::vector<Ref<MatchItem>> CollectMatchItemList;
    std::vector<Ref<MatchItem>> CurtainCollectMatchItemList;
    std::vector<Ref<MatchItem>> ChuanSongDaiLists;  // A belt that is destroyed drops out by itself.
    std::map<int, Ref<MatchItem>> EnterMatchItem;
    std::map<int, Ref<MatchItem>> ExitMatchItem;

    MatchAutoTileManager AutoTileManager;

    // Sizes the layers, which stay empty until a BoardBuilder fills them.
    void InitMatchPosition(MatchData data);

    int Columns() const { return matchData.X; }
    int Rows() const { return matchData.Y; }
    CellRange Cells() const { return {Columns(), Rows()}; }
    bool Contains(Cell cell) const { return GridAll.Contains(cell); }
    bool IsSpawner(Cell cell) const;
    // The centre of a block of cells whose upper-left one is `cell`.
    Vec2 CalcPosition(Cell cell, int specialX = 1, int specialY = 1) const;
    Vec2 WorldPosition(Cell cell) const;

    ObjectPoolManager& Pools() const;

    // Only a plain piece is registered.
    void AddBaseMatchItem(MatchItem& item);
    void RemoveBaseMatchItem(MatchItem& item);
    void AddCollectPointList(MatchItem& item);
    void AddEnterPointList(MatchItem& item);
    void AddExitPointList(MatchItem& item);

    // Ignored while a shake runs.
    void DoShakePosition(float waittime);

    void Awake() override;

private:
    Ref<ObjectPoolManager> pools_;
    bool isShake = false;
};

}  // namespace Tolva
