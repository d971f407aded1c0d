/*
 * Turns level data into grid tiles, outline and pieces on one stage, and makes single pieces
 * during play. LayGrid has to come first, since it gives a cell the tile and the placeholder that
 * CreateBoardMatchItem asks for; the main layer, the paths and the start colours then replace
 * placeholders. Pieces come from named pools through TakePiece, are linked into groups when they
 * cover several cells, and are entered in the stage's layer tables. The stage may be one that
 * waits below the board in play.
 */
#include "board/build/BoardBuilder.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/model/BoardStage.h"
#include "board/model/MatchGrid.h"
#include "board/piece/IChanSongDai.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSpawner.h"
#include "board/pool/ObjectPoolManager.h"
#include "core/GameLog.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// The bound of every piece pool.
constexpr int PiecePoolBound = 20;
// Fills the further cells of a main-layer shape or path; each such piece is linked to the head
// through its group.
constexpr std::string_view ProxyPool = "SpecialEmptyMatchItem";
constexpr std::string_view GridPool = "Grid";
constexpr std::string_view OutlinePool = "GridOutLine";
// Named after a card-skill ball's template, the template of its partner's animal form.
constexpr std::string_view AnimalForm = "B";

std::string CellName(Cell cell) {
    return fmt::format("{}_{}", cell.x, cell.y);
}

// "3,5" is column 3 of row 5.
std::optional<Cell> ParseCell(std::string_view key) {
    const std::vector<std::string> parts = Split(key, ',');
    // A key must have exactly two whole numbers: "3", "3,5,1" and "3,x" give no cell, and callers
    // skip that entry.
    if (parts.size() != 2 || !TryParseInt(parts[0]) || !TryParseInt(parts[1])) return std::nullopt;
    return Cell{ParseInt(parts[0]), ParseInt(parts[1])};
}

// GridNumber is a flat list of x, y pairs whose first pair belongs to the head, so up to two
// numbers mean a single cell.
bool IsMultiCell(const GMatchItemData& row) {
    return row.GridNumber.size() > 2;
}

// The further cells of a fixed shape, after the head's own.
std::vector<Cell> FurtherCells(const GMatchItemData& row, Cell head) {
    std::vector<Cell> cells;
    // Starts at 2 to pass over the head's pair, and the bound drops an odd number at the end. With
    // 0,0,1,0,0,1 and the head at (3, 5) the result is (4, 5) and (3, 6).
    for (size_t i = 2; i + 1 < row.GridNumber.size(); i += 2) {
        cells.push_back(head + Cell{row.GridNumber[i], row.GridNumber[i + 1]});
    }
    return cells;
}

// Relies on the order of MatchType: a new layer type has to stand between these two values or its
// items are refused.
bool IsLayerType(MatchType type) {
    return type >= MatchType::EMPTY && type <= MatchType::BOTTOMBARRIER1;
}

}  // namespace

// Used for heads and for the parts of top pieces alike, so a change of form affects the pool name
// too.
std::string BoardBuilder::TemplateOf(const GMatchItemData& Data) const {
    if (board_.IsAnimal && ItemId::IsSkillBall(Data.ID)) return Data.PrefabPath + std::string(AnimalForm);
    return Data.PrefabPath;
}

// Makes the pool when its name is first asked for. `drawn` counts only at that moment; later calls
// get the existing pool whatever they pass. An empty result means that no node or no usable piece
// was found, so callers must test it.
Ref<MatchItem> BoardBuilder::TakePiece(std::string_view poolName, Cell cell, Drawn drawn) {
    ObjectPoolManager& pools = stage_.Pools();
    BaseObjectPool* pool = pools.Find(poolName);
    if (!pool) {
        Template made = MatchTools::GetMatchItemResourcesObj(poolName);
        pool = drawn == Drawn::OnFloor
                   ? &pools.CreatFloorPool<MatchItemPool>(poolName, std::move(made), PiecePoolBound)
                   : &pools.CreatObjectPool<MatchItemPool>(poolName, std::move(made), PiecePoolBound);
    }
    const Ref<Node> obj = pool->Get(stage_.CalcPosition(cell), 0);
    if (!obj) return {};
    obj->SetName(CellName(cell));
    const Ref<MatchItem> piece = obj->GetComponent<MatchItem>();
    if (!piece) {
        Log::Error(fmt::format("The template {} has no piece on its root", poolName));
        // Without a piece component the node could not be entered in a layer or recycled as a
        // piece, so it is removed at once.
        obj->Destroy();
    }
    return piece;
}

// Picks the layer by the item's category. Returns empty for a cell off the board, a hole, a cell
// without a main piece, an unknown id or a foreign type. With isClear the old piece of that layer
// is destroyed first. CheckId matters only for the bottom layer, and only together with isClear.
Ref<MatchItem> BoardBuilder::CreateBoardMatchItem(int x, int y, int matchId, bool isClear, bool CheckId) {
    const Cell cell{x, y};
    // The main layer must be filled even for a top or bottom piece, which is why LayGrid puts a
    // placeholder on the cells it lays.
    if (!stage_.Contains(cell) || !stage_.GridAll[cell] || !stage_.ItemAll[cell]) return {};
    const RowPtr<GMatchItemData> row = Global::GetGMatchItemData(matchId);
    if (!row) {
        // Play stops on the board being played; a board that waits below it is not played yet, so the stage in
        // play goes on, and the cell stays without that piece.
        if (&stage_ == &board_.Stage()) board_.Flow.gameEnd = true;
        Log::Error(fmt::format("未找到该元素ID:{}", matchId));
        return {};
    }
    if (!IsLayerType(row->Category())) {
        GameLog::LogFormatWithColor("未知类型：{}", "red", row->SpecialType);
        return {};
    }
    switch (row->Category()) {
    case MatchType::TOPBARRIER:
        if (MatchItem* cover = stage_.TopItemAll[cell]; isClear && cover) cover->DestoryItem();
        return CreateTopBoardItem(x, y, row);
    case MatchType::BOTTOMBARRIER1:
        if (MatchItem* bottom = stage_.BomItem1All[cell]; isClear && bottom) {
            // With CheckId a bottom piece of another kind stays as it is, and nothing new is made.
            if (CheckId && bottom->MatchID != matchId) return {};
            bottom->DestoryItem();
        }
        return CreateBottom1BoardItem(x, y, row);
    default:
        if (MatchItem* piece = stage_.ItemAll[cell]; isClear && piece) piece->DestoryItem();
        const Ref<MatchItem> made = CreateBoardItem(x, y, row);
        // Only colour pieces of type NORMAL are also entered in the stage's list of base pieces.
        if (made && made->Type == MatchType::NORMAL) stage_.AddBaseMatchItem(*made);
        return made;
    }
}

// Builds the further cells first and initialises the head last, so that the head's SpLists is
// complete by then. Old pieces on further cells are destroyed here; the one on the head's cell is
// the caller's matter, through isClear.
Ref<MatchItem> BoardBuilder::CreateBoardItem(int x, int y, RowPtr<GMatchItemData> Data) {
    const Cell cell{x, y};
    const Ref<MatchItem> head = TakeHead(*Data, cell);
    if (!head) return {};
    // A piece of one cell has no further cells.
    for (const Cell further : CellsOnBoard(*Data, cell)) {
        if (MatchItem* old = stage_.ItemAll[further]) old->DestoryItem();
        const Ref<MatchItem> proxy = TakePiece(ProxyPool, further);
        // A proxy that can't be had is left out, and the shape goes on with fewer cells.
        if (!proxy) continue;
        JoinGroup(head, proxy);
        head->InitSpecialItem(*proxy);
        proxy->InitializeItem(further.x, further.y, Data, board_);
        stage_.ItemAll.Put(further, proxy.Get());
    }
    head->InitializeItem(x, y, Data, board_);
    stage_.ItemAll.Put(cell, head.Get());
    // Recognised by interface and not by id, so another kind that implements it is listed as well.
    if (dynamic_cast<IChanSongDai*>(head.Get())) stage_.ChuanSongDaiLists.emplace_back(head);
    return head;
}

Ref<MatchItem> BoardBuilder::CreateTopBoardItem(int x, int y, RowPtr<GMatchItemData> Data) {
    const Cell cell{x, y};
    const Ref<MatchItem> head = TakeHead(*Data, cell);
    if (!head) return {};
    if (IsMultiCell(*Data)) {
        // A top piece draws one picture over all its cells, from the head; the other parts only hold their cells.
        if (head->SpriteObj) head->SpriteObj->SetActive(true);
        if (head->IsCurtain()) stage_.CurtainCollectMatchItemList.emplace_back(head);
        for (const Cell further : CellsOnBoard(*Data, cell)) {
            if (MatchItem* old = stage_.TopItemAll[further]) old->DestoryItem();
            const Ref<MatchItem> part = TakePiece(TemplateOf(*Data), further);
            if (!part) continue;
            if (part->SpriteObj) part->SpriteObj->SetActive(false);
            JoinGroup(head, part);
            part->InitializeItem(further.x, further.y, Data, board_);
            stage_.TopItemAll.Put(further, part.Get());
        }
    }
    head->InitializeItem(x, y, Data, board_);
    stage_.TopItemAll.Put(cell, head.Get());
    return head;
}

// A pooled piece may still carry the group of its last use. That is wiped first, and then a shape
// of several cells starts a new group.
Ref<MatchItem> BoardBuilder::TakeHead(const GMatchItemData& Data, Cell cell) {
    const Ref<MatchItem> head = TakePiece(TemplateOf(Data), cell);
    if (!head) return {};
    LeaveGroup(*head);
    if (IsMultiCell(Data)) StartGroup(head);
    return head;
}

// Leaves -1 as the number that stands for no group.
void BoardBuilder::LeaveGroup(MatchItem& piece) {
    piece.SpLists.clear();
    piece.SpecialGroupHead = nullptr;
    piece.isSpecialHead = false;
    piece.SpecialGroup = -1;
}

// The counter lives in the board's Flow and rises before use: from 4 the new group gets 5. Parts
// copy the number, so this must run before JoinGroup.
void BoardBuilder::StartGroup(const Ref<MatchItem>& head) {
    head->SpecialGroup = ++board_.Flow.specialIndex;
    head->SpecialGroupHead = head;
    head->isSpecialHead = true;
}

// Links both ways: the part knows its head, and the head lists its parts. The head itself is not
// in SpLists.
void BoardBuilder::JoinGroup(const Ref<MatchItem>& head, const Ref<MatchItem>& part) {
    part->SpecialGroup = head->SpecialGroup;
    part->SpecialGroupHead = head;
    part->isSpecialHead = false;
    head->SpLists.push_back(part);
}

// Reports a cell that can't be used and carries on, so a shape of four cells with one in a hole is
// laid with the other three.
std::vector<Cell> BoardBuilder::CellsOnBoard(const GMatchItemData& Data, Cell cell) const {
    std::vector<Cell> cells;
    for (const Cell further : FurtherCells(Data, cell)) {
        // A shape that reaches off the board or into a hole keeps only the cells it can stand on.
        if (stage_.Contains(further) && stage_.GridAll[further]) {
            cells.push_back(further);
        } else {
            Log::Error(fmt::format("{} at {},{} reaches past the board at {},{}", Data.ID, cell.x, cell.y, further.x,
                                   further.y));
        }
    }
    return cells;
}

// Takes one cell only: GridNumber is not read and no group is started. Collect points are also
// entered in the stage's own list.
Ref<MatchItem> BoardBuilder::CreateBottom1BoardItem(int x, int y, RowPtr<GMatchItemData> Data) {
    // Whenever its kind first comes to the board, a bottom piece lies under the pieces over it.
    const Ref<MatchItem> piece = TakePiece(TemplateOf(*Data), {x, y}, Drawn::OnFloor);
    if (!piece) return {};
    piece->InitializeItem(x, y, Data, board_);
    stage_.BomItem1All.Put({x, y}, piece.Get());
    if (Data->ID == ItemId::CollectPoint) stage_.AddCollectPointList(*piece);
    return piece;
}

// Tests neither the cell nor what lies on it and destroys nothing, so the caller must pass a cell
// on the board that is free or already cleared.
Ref<MatchItem> BoardBuilder::CreateEmptyItem(int x, int y) {
    board_.Flow.Disturb();
    const RowPtr<GMatchItemData> row = Global::GetGMatchItemData(ItemId::Empty);
    if (!row) return {};
    const Ref<MatchItem> piece = TakePiece(TemplateOf(*row), {x, y});
    if (!piece) return {};
    piece->InitializeItem(x, y, row, board_);
    stage_.ItemAll.Put({x, y}, piece.Get());
    return piece;
}

void BoardBuilder::LayGrid() {
    for (const auto& [key, grid] : stage_.matchData.GridData) {
        const std::optional<Cell> cell = ParseCell(key);
        // Holes get neither tile nor placeholder, and that absence is how the other methods
        // recognise them.
        if (grid.matchType == MatchGridData::Hole || !cell || !stage_.Contains(*cell)) continue;
        BaseObjectPool& pool = stage_.Pools().CreatFloorPool<MatchItemPool>(
            GridPool, MatchTools::GetMatchItemResourcesObj(GridPool), PiecePoolBound);
        const Ref<Node> obj = pool.Get(stage_.CalcPosition(*cell), 0);
        if (!obj) continue;
        obj->SetName(fmt::format("Bak_{}_{}", cell->x, cell->y));
        obj->SetLocalScale(1);
        const Ref<MatchGrid> tile = obj->GetComponent<MatchGrid>();
        tile->InitGrid(cell->x, cell->y, grid.matchType);
        stage_.GridAll.Exchange(*cell, tile);
        // Remembers the cells at which the level wants new pieces to enter.
        if (grid.matchType == MatchGridData::Spawner) stage_.CreateGrid.push_back(*cell);
        // Comes after the tile is stored; together the two make the cell acceptable to
        // CreateBoardMatchItem.
        CreateEmptyItem(cell->x, cell->y);
    }
}

// Walks the board plus a frame one cell wide and puts a tile on the frame and on holes. A board of
// 8 by 9 is walked as 10 by 11 cells, of which 38 are frame. It must follow LayGrid, because
// before that all cells look like holes.
void BoardBuilder::LayOutline() {
    BaseObjectPool& pool = stage_.Pools().CreatFloorPool<MatchItemPool>(
        OutlinePool, MatchTools::GetMatchItemResourcesObj(OutlinePool), PiecePoolBound);
    for (int x = -1; x <= stage_.Columns(); ++x) {
        for (int y = -1; y <= stage_.Rows(); ++y) {
            const bool frame = x == -1 || y == -1 || x == stage_.Columns() || y == stage_.Rows();
            if (!frame && stage_.GridAll[{x, y}]) continue;
            const Ref<Node> obj = pool.Get(stage_.CalcPosition({x, y}), 0);
            // Ends the whole outline at the first failure, as the remaining tiles would come from
            // the same pool.
            if (!obj) return;
            obj->SetName(fmt::format("BakOutLine_{}_{}", x, y));
            const Ref<MatchGridOutline> tile = obj->GetComponent<MatchGridOutline>();
            // The two tests are separate, so a corner is given two sides: (-1, -1) gets Left and
            // then Top. A hole inside the board gets only the Any call that follows.
            if (x == -1) {
                tile->InitGrid(x, y, OutlineSide::Left);
            } else if (x == stage_.Columns()) {
                tile->InitGrid(x, y, OutlineSide::Right);
            }
            if (y == -1) {
                tile->InitGrid(x, y, OutlineSide::Top);
            } else if (y == stage_.Rows()) {
                tile->InitGrid(x, y, OutlineSide::Bottom);
            }
            tile->InitGrid(x, y, OutlineSide::Any);
        }
    }
}

// Leaves out keys that can't be read and path-shaped ids. With `placed` it adds an id once, even
// if the piece itself could not be made; null means that nobody collects.
void BoardBuilder::LayCells(const auto& layer, bool isClear, std::vector<int>* placed) {
    for (const auto& [key, item] : layer) {
        const std::optional<Cell> cell = ParseCell(key);
        if (!cell || ItemId::IsPathShaped(item.MatchItemID)) continue;
        CreateBoardMatchItem(cell->x, cell->y, item.MatchItemID, isClear, false);
        if (placed && std::ranges::find(*placed, item.MatchItemID) == placed->end()) {
            placed->push_back(item.MatchItemID);
        }
    }
}

void BoardBuilder::LayMainLayer(std::vector<int>* placed) {
    // Passes true so that the placeholders from LayGrid are destroyed as pieces take their cells.
    // The bottom and top layers pass false, as nothing has been laid there yet.
    LayCells(stage_.matchData.BoardData, true, placed);
}

// Lays one item along each listed path. The kind is read from the main-layer entry of the path's
// first cell, and a path without one is skipped. The first cell that yields a piece becomes the
// head and the rest become proxies, so if the first key lies off the board, the next usable one
// leads. The path's index is the group number, or -1 for a board that is not current.
void BoardBuilder::LayPaths(bool isCurrent) {
    const MatchData& data = stage_.matchData;
    for (size_t i = 0; i < data.SpListMatchItem.size(); ++i) {
        const std::vector<std::string>& path = data.SpListMatchItem[i];
        if (path.empty()) continue;
        const MatchItemData* first = data.BoardData.Find(path.front());
        const RowPtr<GMatchItemData> row = first ? Global::GetGMatchItemData(first->MatchItemID) : nullptr;
        if (!row) {
            Log::Error(fmt::format("The path {} names no item", i));
            continue;
        }
        Ref<MatchItem> head;
        for (const std::string& key : path) {
            const std::optional<Cell> cell = ParseCell(key);
            if (!cell || !stage_.Contains(*cell) || !stage_.GridAll[*cell]) {
                Log::Error(fmt::format("The path {} leaves the board at {}", i, key));
                continue;
            }
            const Ref<MatchItem> piece = TakePiece(head ? std::string(ProxyPool) : TemplateOf(*row), *cell);
            if (!piece) continue;
            piece->SpecialGroup = isCurrent ? static_cast<int>(i) : -1;
            piece->SpLists.clear();
            if (!head) {
                head = piece;
                piece->SpecialGroupHead = piece;
                piece->isSpecialHead = true;
            } else {
                piece->SpecialGroupHead = head;
                piece->isSpecialHead = false;
                head->SpLists.push_back(piece);
            }
            // Destroyed only once its successor is in hand, so a failed TakePiece leaves the cell
            // with its old piece.
            if (MatchItem* placeholder = stage_.ItemAll[*cell]) placeholder->DestoryItem();
            piece->InitializeItem(cell->x, cell->y, row, board_);
            stage_.ItemAll.Put(*cell, piece.Get());
        }
        if (!head) continue;
        // Called after the loop, when SpLists holds the complete path; the head could not see its
        // later cells before.
        head->InitMatchItem();
        if (row->ID == ItemId::Belt) stage_.ChuanSongDaiLists.push_back(head);
    }
}

void BoardBuilder::LayBottomLayer(std::vector<int>* placed) {
    LayCells(stage_.matchData.bottomBoardData, false, placed);
}

void BoardBuilder::LayTopLayer(std::vector<int>* placed) {
    LayCells(stage_.matchData.TopBoardData, false, placed);
}

// Goes from left to right and from the top row down, since CheckRepeatThree looks at neighbours to
// the left and above, which must have their colours by then.
void BoardBuilder::LayStartColours() {
    for (int y = 0; y < stage_.Rows(); ++y) {
        for (int x = 0; x < stage_.Columns(); ++x) CraeteStartRandomNormal(x, y);
    }
}

// Fills only a cell that still has its empty placeholder, so pieces the level placed stay. Without
// colours in the spawner nothing is filled, so the spawner must be set up first.
void BoardBuilder::CraeteStartRandomNormal(int x, int y) {
    if (!stage_.GridAll[{x, y}] || board_.Spawner().BaseRandomId.empty()) return;
    const MatchItem* piece = stage_.ItemAll[{x, y}];
    if (!piece || piece->Type != MatchType::EMPTY) return;
    CreateBoardMatchItem(x, y, CheckRepeatThree(x, y), true, false);
}

// Compares ThreeMatchID, the value used for matching, and is false for a hole or a missing piece.
bool BoardBuilder::HasColour(Cell cell, int colour) const {
    const MatchItem* piece = stage_.GridAll[cell] ? stage_.ItemAll[cell] : nullptr;
    return piece && piece->ThreeMatchID == colour;
}

// Draws colours at random and refuses one that would complete three in a column, three in a row or
// a square of four. If both cells to the left are 10003, then 10003 is refused and another is
// drawn. When all colours are refused, the last one drawn is returned, so a level with few colours
// can still start with a match.
int BoardBuilder::CheckRepeatThree(int x, int y) {
    // A copy, because drawn colours are removed from it and the spawner's own list must stay
    // whole.
    std::vector<int> templist = board_.Spawner().BaseRandomId;
    int colour = ItemId::FirstColor;
    bool refused = true;
    while (refused && !templist.empty()) {
        const int index = Random::Game().Range(0, static_cast<int>(templist.size()));
        colour = templist[index];
        refused = (y >= 2 && HasColour({x, y - 1}, colour) && HasColour({x, y - 2}, colour)) ||
                  (x >= 2 && HasColour({x - 1, y}, colour) && HasColour({x - 2, y}, colour)) ||
                  (x >= 1 && y >= 1 && HasColour({x - 1, y - 1}, colour) && HasColour({x - 1, y}, colour) &&
                   HasColour({x, y - 1}, colour));
        // Removing the drawn colour keeps it from being tried twice and makes the loop end after
        // at most as many draws as there are entries.
        templist.erase(templist.begin() + index);
    }
    return colour;
}

}  // namespace Tolva
