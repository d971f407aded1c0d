// The base of every entry of the shop catalogue: the shop row it shows and that row's goods.
#pragma once

#include "core/ui/UserControl.h"
#include "data/tables/Goods.h"
#include "data/tables/Shop.h"

namespace Tolva {

// Raised by an entry whose timed offer has ended: the catalogue rebuilds.
enum class ShopItemEvent { OfferEnded = 0 };

class ShopItemPrefab : public UserControl {
public:
    virtual void Init(const ShopDataVO& row) = 0;
    virtual void RefreshItem() {}
    void DestoryItem();

    ShopDataVO Sp;
    // The goods of Sp, looked up on first use.
    RowPtr<GoodsDataVO> Gd();

private:
    RowPtr<GoodsDataVO> _gd;
};

// An icon cell of a gift pack.
class ShopItemIcon final : public UserControl {
public:
    Control<Sprite> icon{this, "icon"};
    Control<Label> value{this, "value"};
};

// A pack of gold.
class ShopGoldPrefab final : public ShopItemPrefab {
public:
    void Init(const ShopDataVO& row) override;

private:
    Control<Label> GoldValue{this, "GoldValue"};
};

}  // namespace Tolva
