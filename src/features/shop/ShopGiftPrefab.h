// A gift pack of the catalogue: its name, gold, background, countdown and once-only badge, and up to three groups
// of contents (goods with counts, timed boosters with one duration, timed stamina). The kinds differ only in which
// groups they show and how their grids are laid out after filling.
#pragma once

#include "features/shop/ShopItemPrefab.h"

namespace Tolva {

class ShopGiftPrefab : public ShopItemPrefab {
public:
    struct Kind {
        bool goods, boosters, stamina;
        bool centreGoods, centreBoosters;
    };

    void Init(const ShopDataVO& row) override;

    // "1H" from 3600 seconds on, else whole minutes: "30M".
    static std::string DurationText(int seconds);

protected:
    explicit ShopGiftPrefab(Kind kind) : kind_(kind) {}

private:
    void InitializeComponent() override;
    void Update() override;
    // Throws on a pack that does not read.
    void FillContents(const std::vector<std::string>& fields);
    void ShowCommon();
    RowPtr<GoodsDataVO> GoodsOf(const std::string& id) const;

    Kind kind_;
    Control<Label> item_label{this, "item_label"};
    Control<Label> GoldLabel{this, "GoldLabel"};
    Control<Sprite> item_bg{this, "item_bg"};
    Control<Node> TimeObj{this, "TimeObj"};
    Control<Label> TimeLabel{this, "TimeLabel"};
    Control<Label> TimeTxt{this, "TimeTxt"};
    Control<Node> LimitObj{this, "LimitObj"};
    Control<Label> LimitLabel{this, "LimitLabel"};
    Control<Node> OneLimitObj{this, "OneLimitObj"};
    Control<Picture> OneLimitTex{this, "OneLimitTex"};
    Control<Grid> FirstGuild{this, "FirstGuild", Optional};
    Controls<ShopItemIcon> FirstShopItems{this, "FirstShopItems", Optional};
    Control<Grid> SecoundGuild{this, "SecoundGuild", Optional};
    Controls<ShopItemIcon> SecoundShopItems{this, "SecoundShopItems", Optional};
    Control<Label> BuffTimeLabel{this, "BuffTimeLabel", Optional};
    Control<ShopItemIcon> TiLiShopItem{this, "TiLiShopItem", Optional};
    Control<Label> TiLiTimeLabel{this, "TiLiTimeLabel", Optional};

    bool canTime = false;   // The countdown shows the sale end.
    bool loopTime = false;  // The countdown shows the end of the limit period.
    float _time = 0;
};

// Goods only.
class ShopGiftPrefabOne final : public ShopGiftPrefab {
public:
    ShopGiftPrefabOne() : ShopGiftPrefab({.goods = true}) {}
};
// Goods and boosters.
class ShopGiftPrefabTwoA final : public ShopGiftPrefab {
public:
    ShopGiftPrefabTwoA()
        : ShopGiftPrefab({.goods = true, .boosters = true, .centreGoods = true, .centreBoosters = true}) {}
};
// Boosters and stamina.
class ShopGiftPrefabTwoB final : public ShopGiftPrefab {
public:
    ShopGiftPrefabTwoB() : ShopGiftPrefab({.boosters = true, .stamina = true, .centreBoosters = true}) {}
};
// All three.
class ShopGiftPrefabThree final : public ShopGiftPrefab {
public:
    ShopGiftPrefabThree()
        : ShopGiftPrefab(
              {.goods = true, .boosters = true, .stamina = true, .centreGoods = true, .centreBoosters = true}) {}
};
// Boosters only.
class ShopGiftPrefabOneA final : public ShopGiftPrefab {
public:
    ShopGiftPrefabOneA() : ShopGiftPrefab({.boosters = true}) {}
};
// Goods and stamina.
class ShopGiftPrefabTwoC final : public ShopGiftPrefab {
public:
    ShopGiftPrefabTwoC() : ShopGiftPrefab({.goods = true, .stamina = true, .centreGoods = true}) {}
};

}  // namespace Tolva
