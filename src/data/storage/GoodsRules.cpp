/*
 * Grants, uses and sells goods on the current player's record. A grant runs through GoodsGrant,
 * whose changes reach the record at Commit, while a use wears a head icon, extends a buff or takes
 * from the stock, depending on the type of the goods. A purchase finds the shop offer, pays with
 * SetGold and then calls ToGetGoods, both without an upload, so that ToBuyGoods can finish with a
 * single full save.
 */
#include <algorithm>
#include <climits>

#include "core/GameLog.h"
#include "core/time/GameClock.h"
#include "data/events/ActivityHooks.h"
#include "data/prompts/Prompts.h"
#include "data/storage/GoodsGrant.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Shop.h"
#include "engine/base/Strings.h"

namespace Tolva::StorageManager {
namespace {

constexpr int BoughtText = 2001;

// The ownership test comes first, so asking for an icon that the player lacks leaves the worn one
// on.
bool WearHeadIcon(int goodsId) {
    std::vector<GoodsData> icons = Player().GetHeadGoodsList();
    if (!std::ranges::count(icons, goodsId, &GoodsData::GoodsID)) return false;
    for (GoodsData& icon : icons) icon.Using = icon.GoodsID == goodsId;
    Player().SetHeadGoodsList(icons);
    SaveRoleData(true);
    return true;
}

// Uses stack on the end time: with the Params "7,300" and a count of 2, a running buff that ends
// at 12:00 now ends at 12:10. A buff past its end starts again from now and gets the same 600
// seconds.
void ExtendBuff(const GoodsDataVO& goods, int count) {
    const std::vector<int> params = ParseInts(goods.Params);
    Require(params.size() >= 2, "The Params of goods {} must be \"buff id,seconds\"", goods.ID);
    const int id = params[0];

    std::vector<BuffData>& buffs = Player().BuffsList;
    if (!Player().FindBuff(id)) buffs.emplace_back().ID = id;
    // The buff is looked up after emplace_back, because growing the vector can move its elements.
    BuffData& buff = *std::ranges::find(buffs, id, &BuffData::ID);
    if (const DateTime now = Global::GetCurUTCTime(); now > buff.GetEndTime()) {
        buff.SetStartTime(now);
        buff.SetEndTime(now);
        buff.BuffStamp = 0;
    }
    // The product is taken in 64 bits and cut so that BuffStamp cannot pass INT_MAX. With 100
    // seconds of room and 2 × 300 asked for, both BuffStamp and the end time move by 100.
    const int64_t seconds = std::min(int64_t{count} * params[1], int64_t{INT_MAX} - buff.BuffStamp);
    buff.BuffStamp = static_cast<int>(buff.BuffStamp + seconds);
    buff.SetEndTime(buff.GetEndTime().AddSeconds(seconds));
}

bool TakeFromStock(int goodsId, int count) {
    std::vector<GoodsData> items = Player().GetGoodsList();
    const auto held = std::ranges::find(items, goodsId, &GoodsData::GoodsID);
    if (held == items.end() || held->number < count) {
        GameLog::Log(held == items.end() ? "使用失败" : "使用超过上限了");
        return false;
    }
    held->number -= count;
    Player().SetGoodsList(items);
    return true;
}

// The shop row of goods that can really be granted.
RowPtr<ShopDataVO> OfferOf(int goodsId) {
    const auto offer = Global::GetShopDataVO(goodsId);
    // The goods row is checked before payment because ToGetGoods answers true for an unknown id
    // too, so its result could not reveal a grant that gave nothing.
    return offer && Global::GetGoodsDataVO(goodsId) ? offer : nullptr;
}

bool PayAndTake(const ShopDataVO& offer, int count) {
    // The operands' order matters: the grant runs only once the payment went through. Widening
    // `count` first keeps a large total from overflowing; 3 pieces at 100 give SetGold(-300).
    return SetGold(-int64_t{count} * offer.BuyMoney, false) && ToGetGoods(offer.GoodsID, count, false);
}

}  // namespace

bool ToGetGoods(int goodid, int num, bool isSave) {
    if (const auto goods = Global::GetGoodsDataVO(goodid)) {
        GoodsGrant grant;
        grant.Give(*goods, num);
        grant.Commit();
    }
    SaveRoleData(isSave);
    return true;
}

bool ToUseGoods(int GoodId, int num, bool isSave) {
    // An id anywhere from Hammer to Reshuffle reports progress, so new goods numbered between them
    // would count too. One call counts as 1, whatever `num` is.
    if (GoodId >= GoodsId::Hammer && GoodId <= GoodsId::Reshuffle) {
        ActivityHooks::Current().ToGetMissionProgress(MissionKind::BoostersUsed, 1);
    }
    const auto goods = Global::GetGoodsDataVO(GoodId);
    if (!goods) return false;
    // WearHeadIcon saves with an upload by itself, so `isSave` has no effect on this path.
    if (goods->Type == GoodsType::HeadIcon) return WearHeadIcon(GoodId);
    // While the buff with the same id as the goods runs, the use succeeds without touching the
    // stock, and there is nothing to save.
    if (goods->Type == GoodsType::FreeWhileBuffed && Player().BuffRuns(GoodId)) {
        GameLog::LogGreen(fmt::format("无限道具使用:{}", GoodId));
        return true;
    }

    if (goods->Type == GoodsType::Buff) {
        ExtendBuff(*goods, num);
    } else if (!TakeFromStock(GoodId, num)) {
        return false;
    }
    SaveRoleData(isSave);
    return true;
}

bool ToBuyGoods(int goodid, int num) {
    const auto offer = OfferOf(goodid);
    if (!offer || !PayAndTake(*offer, num)) return false;
    SaveRoleData(true);
    Prompts::Tip(BoughtText);
    return true;
}

bool ToBuyGoods1(int goodid, int num) {
    const auto offer = OfferOf(goodid);
    if (!offer) return false;
    switch (offer->MoneyType) {
    // Only the Gold case changes the record; this one compares and takes no coins.
    case ShopMoney::ExpeditionCoins: return Player().GetYZData().YZGold >= offer->BuyMoney;
    case ShopMoney::Gold: return PayAndTake(*offer, num);
    default: return true;
    }
}

int GetBuyShopItem(int ShopId) {
    const auto& counters = Player().ToBuyShopId;
    const auto counter = std::ranges::find(counters, ShopId, &ToBuyShopData::ShopId);
    return counter == counters.end() ? 0 : counter->ShopCount;
}

}  // namespace Tolva::StorageManager
