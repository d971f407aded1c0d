/*
 * Looks for the id in the current role's goods list; one matching entry is enough, whatever else
 * it holds.
 */
#include "app/SceneGoods.h"

#include <algorithm>

#include "core/Global.h"
#include "data/player/RoleData.h"

namespace Tolva::Global {

bool GetSceneGoodsState(int goodsID) {
    if (!Data->roleData) return false;
    const std::vector<GoodsData> goods = Data->roleData->GetGoodsList();
    return std::ranges::any_of(goods, [goodsID](const GoodsData& item) { return item.GoodsID == goodsID; });
}

}  // namespace Tolva::Global
