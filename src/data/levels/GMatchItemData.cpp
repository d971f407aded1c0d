/*
 * Fills one global table of board items from JSON text and finds rows in it by id. Loading must
 * come first, because a lookup in an empty table ends in the error path.
 */
#include "data/levels/GMatchItemData.h"

#include "data/prompts/Prompts.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

void GMatchItemData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Icon, ThreeMatchID, Name, PrefabPath, SpecialType, CanMove, CanFall, CanBottomDestory,
                 CanThreeDestory, CanBombClear, CanNearClear, CanTopCover, CanTopFull, CanAssign, AssignList,
                 GridNumber, Health, Layer, CollectID, CollectSprite, Sprites, AniEffectID, AniEffectDelay,
                 ParameterInt, ParameterStr);
    // Bound by hand because the column and the member have different names.
    column("Description", Desc);
}

namespace Global {

DataTable<GMatchItemData> GMatchItemDataDic;
static const ResetAtShutdown reset{GMatchItemDataDic};

void GetGMatchItemDataDict(std::string_view jsonStr) {
    GMatchItemDataDic.Load(jsonStr);
}

const DataTable<GMatchItemData>& GetAllGMatchItemData() {
    return GMatchItemDataDic;
}

RowPtr<GMatchItemData> GetGMatchItemData(int matchId) {
    const auto row = GMatchItemDataDic.Find(matchId);
    if (!row) {
        // The log gets the id, while the player's box does not. The null row is still returned, so
        // callers have to test it.
        Log::Error(fmt::format("GMatchItemDataDic id 没找到啊！！！！！！！！！:{}", matchId));
        Prompts::ConfigurationError("障碍表Error");
    }
    return row;
}

}  // namespace Global
}  // namespace Tolva
