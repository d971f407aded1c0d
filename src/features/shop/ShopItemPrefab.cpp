#include "features/shop/ShopItemPrefab.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tolva {

TOLVA_COMPONENT(ShopItemIcon);
TOLVA_COMPONENT(ShopGoldPrefab);

void ShopItemPrefab::DestoryItem() {
    // Hidden now, so that the table that holds it no longer counts it; removed at the end of the frame.
    GetNode().SetActive(false);
    DestroyNode();
}

RowPtr<GoodsDataVO> ShopItemPrefab::Gd() {
    if (!_gd) _gd = Global::GetGoodsDataVO(Sp.GoodsID);
    return _gd;
}

void ShopGoldPrefab::Init(const ShopDataVO& row) {
    Sp = row;
    const auto goods = Gd();
    const auto fields = goods ? Split(goods->Params, ',') : std::vector<std::string>{};
    if (fields.size() < 2) {
        Log::Error("商品配错了！");
        return GoldValue->SetText("0");
    }
    GoldValue->SetText(fields[1]);
}

}  // namespace Tolva
