// The board item table: every kind of thing that can stand in a cell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/DataTable.h"

namespace Tolva {

enum class MatchType { NONE = 0, EMPTY = 1, NORMAL = 2, BARRIER = 3, BOMB = 4, TOPBARRIER = 5, BOTTOMBARRIER1 = 6 };

// A switch is on only when it holds exactly 1.
struct GMatchItemData {
    int ID = 0;
    std::string Icon;
    int ThreeMatchID = 0;  // The colour; 0 for none.
    std::string Name, Desc;
    std::string PrefabPath;  // The name of its template and of its pool.
    int SpecialType = 0;     // A MatchType.
    int CanMove = 0, CanFall = 0, CanBottomDestory = 0, CanThreeDestory = 0, CanBombClear = 0, CanNearClear = 0;
    int CanTopCover = 0, CanTopFull = 0, CanAssign = 0;
    std::vector<int> AssignList;
    std::vector<int> GridNumber;  // The cells it covers, as dx, dy pairs from its head.
    int Health = 0;
    int Layer = 0;
    int CollectID = 0;  // The goal that it counts towards.
    std::string CollectSprite;
    std::vector<std::string> Sprites;
    std::string AniEffectID;  // "0" for none.
    int AniEffectDelay = 0;   // Seconds.
    int ParameterInt = 0;
    std::string ParameterStr;

    MatchType Category() const { return static_cast<MatchType>(SpecialType); }
    void Read(const RowReader& column);
};

namespace Global {

extern DataTable<GMatchItemData> GMatchItemDataDic;
void GetGMatchItemDataDict(std::string_view jsonStr);
const DataTable<GMatchItemData>& GetAllGMatchItemData();
// An unknown id also shows the player an error box.
RowPtr<GMatchItemData> GetGMatchItemData(int matchId);

constexpr int GetGoldMatchId() {
    return 11001;
}

}  // namespace Global
}  // namespace Tolva
