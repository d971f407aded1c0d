/*
 * Init fills a pack's card from its shop row and from the comma-separated Params of its goods, and
 * Update then rewrites the countdown about once a second. The flags in kind_ decide which groups
 * of fields FillContents reads. The small helpers throw on a field that does not read, and Init
 * catches that and logs it. One label serves three countdowns: the limit type, canTime and
 * loopTime settle which end time it shows.
 */
#include "features/shop/ShopGiftPrefab.h"

#include <stdexcept>

#include "core/text/Languages.h"
#include "core/time/GameClock.h"
#include "core/ui/Pictures.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "features/shop/ShopCountdowns.h"

namespace Tolva {
namespace {

constexpr int TimeCaption = 6153;
constexpr std::string_view Backgrounds[] = {"bg", "bg5", "bg1"};  // By ShopDataVO::Shopbg.
// Marks an empty slot. It is compared as text before any parsing, so only a field of exactly this
// form is skipped.
constexpr std::string_view NoGoods = "0";
// Fields of a pack's Params.
constexpr size_t GoldField = 1, FirstPair = 2, Pairs = 4, BoosterFields[] = {10, 12, 14}, BoosterDuration = 11,
                 StaminaGoods = 16, StaminaDuration = 17;

const std::string& Field(const std::vector<std::string>& fields, size_t index) {
    if (index >= fields.size()) throw std::out_of_range("the pack has too few fields");
    return fields[index];
}

int Number(const std::string& text) {
    const auto number = TryParseInt(text);
    if (!number) throw std::invalid_argument("a pack field is no number");
    return *number;
}

// Null without a player or without a record for this shop id. Callers look it up again each time
// instead of keeping the pointer.
const ToBuyShopData* CounterOf(int shopId) {
    if (!HasPlayer()) return nullptr;
    for (const ToBuyShopData& record : Player().ToBuyShopId) {
        if (record.ShopId == shopId) return &record;
    }
    return nullptr;
}

}  // namespace

TOLVA_COMPONENT(ShopGiftPrefabOne);
TOLVA_COMPONENT(ShopGiftPrefabTwoA);
TOLVA_COMPONENT(ShopGiftPrefabTwoB);
TOLVA_COMPONENT(ShopGiftPrefabThree);
TOLVA_COMPONENT(ShopGiftPrefabOneA);
TOLVA_COMPONENT(ShopGiftPrefabTwoC);

// The remainder is dropped: 5400 seconds give "1H" and 1799 give "29M".
std::string ShopGiftPrefab::DurationText(int seconds) {
    return seconds >= 3600 ? std::to_string(seconds / 3600) + "H" : std::to_string(seconds / 60) + "M";
}

void ShopGiftPrefab::InitializeComponent() {
    Global::GetLanguagesStr(TimeTxt, TimeCaption);
    Global::GetTexture2D1(OneLimitTex, "shop_oneword", "Language/Texture/");
}

// Never returns null: text that is no number and an unknown id both throw, so callers use the row
// without a check.
RowPtr<GoodsDataVO> ShopGiftPrefab::GoodsOf(const std::string& id) const {
    const auto goods = Global::GetGoodsDataVO(Number(id));
    if (!goods) throw std::invalid_argument("a pack names unknown goods");
    return goods;
}

void ShopGiftPrefab::Init(const ShopDataVO& row) {
    Sp = row;
    // Every cell starts hidden, because FillContents turns on only those it fills.
    for (const auto& cell : FirstShopItems) cell->SetActive(false);
    for (const auto& cell : SecoundShopItems) cell->SetActive(false);
    // An exception from any step skips the ones after it, so ShowCommon runs only once the
    // contents have been read in full.
    try {
        const auto goods = Gd();
        if (!goods) throw std::invalid_argument("the pack has no goods row");
        item_label->SetText(goods->Name);
        const auto fields = Split(goods->Params, ',');
        GoldLabel->SetText(Field(fields, GoldField));
        FillContents(fields);
        ShowCommon();
    } catch (const std::exception&) {
        Log::Error("商品配错了！");
    }
}

void ShopGiftPrefab::FillContents(const std::vector<std::string>& fields) {
    if (kind_.goods) {
        size_t cell = 0;
        for (size_t pair = 0; pair < Pairs; ++pair) {
            // Each pair is an id and its count: pair 0 reads fields 2 and 3, pair 3 reads fields 8
            // and 9.
            const std::string& id = Field(fields, FirstPair + 2 * pair);
            // An empty pair uses up no cell, so the goods stay packed from the first cell: with
            // pairs 1 and 3 empty, pairs 0 and 2 fill cells 0 and 1.
            if (id == NoGoods) continue;
            if (cell >= FirstShopItems.size()) throw std::out_of_range("more goods than cells");
            ShopItemIcon& icon = *FirstShopItems[cell++];
            const auto goods = GoodsOf(id);
            Global::SetAtlas(icon.icon, goods->PreviewAtlas, goods->Icon);
            icon.value->SetText("X" + Field(fields, FirstPair + 2 * pair + 1));
            icon.SetActive(true);
        }
        // Kinds that do not centre their goods leave this grid as it is, while the booster grid
        // below is laid out again either way.
        if (kind_.centreGoods && FirstGuild) {
            FirstGuild->centerX = true;
            FirstGuild->Reposition();
        }
    }
    if (kind_.boosters) {
        if (BuffTimeLabel) BuffTimeLabel->SetText(DurationText(Number(Field(fields, BoosterDuration))));
        size_t cell = 0;
        // The ids stand in fields 10, 12 and 14; field 11 between them is the duration shown for
        // all of them.
        for (const size_t field : BoosterFields) {
            const std::string& id = Field(fields, field);
            if (id == NoGoods) continue;
            if (cell >= SecoundShopItems.size()) throw std::out_of_range("more boosters than cells");
            ShopItemIcon& icon = *SecoundShopItems[cell++];
            const auto goods = GoodsOf(id);
            Global::SetAtlas(icon.icon, goods->PreviewAtlas, goods->Icon);
            icon.value->SetActive(false);
            icon.SetActive(true);
        }
        if (SecoundGuild) {
            SecoundGuild->centerX = kind_.centreBoosters;
            SecoundGuild->Reposition();
        }
    }
    if (kind_.stamina && TiLiShopItem) {
        const auto goods = GoodsOf(Field(fields, StaminaGoods));
        Global::SetAtlas(TiLiShopItem->icon, goods->PreviewAtlas, goods->Icon);
        TiLiShopItem->value->SetActive(false);
        if (TiLiTimeLabel) TiLiTimeLabel->SetText(DurationText(Number(Field(fields, StaminaDuration))));
    }
}

void ShopGiftPrefab::ShowCommon() {
    canTime = loopTime = false;
    // The epoch stands for a row without a sale end.
    const bool onSale = Sp.Time != DateTime::Epoch();
    TimeObj->SetActive(onSale);
    if (onSale) {
        canTime = true;
        TimeLabel->SetText(ShopCountdowns::GetEndTimeStr(Sp.Time));
    }
    LimitObj->SetActive(false);
    OneLimitObj->SetActive(false);
    // An index outside the table keeps the sprite that the card already has.
    if (Sp.Shopbg >= 0 && Sp.Shopbg < std::ssize(Backgrounds)) item_bg->SetSpriteName(Backgrounds[Sp.Shopbg]);
    // Other types carry no limit and keep just the sale countdown. The range test relies on Total
    // being the lowest and TimedOffer the highest of the limit types.
    if (Sp.LimitType < ShopLimit::Total || Sp.LimitType > ShopLimit::TimedOffer) return;
    LimitLabel->SetText(std::to_string(StorageManager::GetBuyShopItem(Sp.ID)) + "/" + std::to_string(Sp.LimitMax));
    OneLimitObj->SetActive(Sp.LimitMax == 1);
    // A total limit has no period that ends, so a sale countdown set above stays.
    if (Sp.LimitType == ShopLimit::Total) return;
    TimeObj->SetActive(true);
    // A timed offer runs out at the time in the player's own record, not at Sp.Time.
    if (Sp.LimitType == ShopLimit::TimedOffer) {
        const ToBuyShopData* counter = CounterOf(Sp.ID);
        if (counter) TimeLabel->SetText(ShopCountdowns::GetEndTimeStr(counter->GetUpdateTime()));
        return;
    }
    // The period end takes the place of a sale end. Only one of the two flags stays set, so Update
    // does not write both texts to the label.
    loopTime = true;
    canTime = false;
    TimeLabel->SetText(ShopCountdowns::GetEndTimeStr(Sp.LimitType));
}

void ShopGiftPrefab::Update() {
    _time += Time::Delta();
    if (_time < 1.f) return;
    // Dropping the excess over a second does no harm, since each text is worked out from the clock
    // and not from counted ticks.
    _time = 0;
    if (Sp.LimitType == ShopLimit::TimedOffer) {
        const ToBuyShopData* counter = CounterOf(Sp.ID);
        if (!counter) return;
        // The catalogue answers this event by rebuilding its list, this entry included, so nothing
        // more is done here afterwards.
        if (counter->GetUpdateTime() < Global::GetCurUTCTime()) return Raise(ShopItemEvent::OfferEnded);
        TimeLabel->SetText(ShopCountdowns::GetEndTimeStr(counter->GetUpdateTime()));
        return;
    }
    if (canTime) TimeLabel->SetText(ShopCountdowns::GetEndTimeStr(Sp.Time));
    if (loopTime) TimeLabel->SetText(ShopCountdowns::GetEndTimeStr(Sp.LimitType));
}

}  // namespace Tolva
