/*
 * Keeps the shop table and decides which of its rows the player may see now. GetListShopDataVO
 * picks a tab's rows and passes each to IsOnShow, which weighs the row against the player's level,
 * the time, running offers and past purchases. Beside the table stands shopCache, a list of goods
 * that GetCacheShopDataVO turns back into shop rows.
 */
#include "data/tables/Shop.h"

#include <algorithm>

#include "core/time/GameClock.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

DataTable<ShopDataVO> Global::ShopDataVODict;
std::vector<ShopData> Global::shopCache;

namespace {

// Defined after both objects that it refers to, since the objects of one file are initialised in
// order.
const ResetAtShutdown reset{Global::ShopDataVODict, Global::shopCache};

// The id serves only the message, and may be a shop id or a goods id depending on the caller.
RowPtr<ShopDataVO> LoggedIfMissing(RowPtr<ShopDataVO> row, int id) {
    if (!row) Log::Error(fmt::format("未找到对应ShopDataVO{}", id));
    return row;
}

bool OfferRuns(const ShopDataVO& row, DateTime now) {
    const auto& counters = Player().ToBuyShopId;
    const auto counter = std::ranges::find(counters, row.ID, &ToBuyShopData::ShopId);
    // An offer without a counter does not run, and one with a counter ends at the very moment of
    // its update time.
    return counter != counters.end() && now < counter->GetUpdateTime();
}

bool IsOnShow(const ShopDataVO& row, DateTime now) {
    // All four conditions must hold. A row with an end time is still on show at that exact moment.
    // With a LimitMax of 3 it stays after two purchases and goes after the third; a LimitMax of 0
    // skips the purchase count.
    return row.IsShow <= Player().CurNumber && (row.Time == DateTime::Epoch() || row.Time >= now) &&
           (row.LimitType != ShopLimit::TimedOffer || OfferRuns(row, now)) &&
           (row.LimitMax == 0 || StorageManager::GetBuyShopItem(row.ID) < row.LimitMax);
}

}  // namespace

void ShopDataVO::Read(const RowReader& column) {
    READ_COLUMNS(ID, GoodsID, IsShow, SortId, MoneyType, BuyMoney, ShopType, Shopbg, Type, TypeName, Prefab, LimitType,
                 LimitMax, PurchaseMax, Time, OpenTime);
}

namespace Global {

void GetShopDataVOVODict(std::string_view jsonStr) {
    ShopDataVODict.Load(jsonStr);
}

const DataTable<ShopDataVO>& GetAllShopDataVO() {
    return ShopDataVODict;
}

RowPtr<ShopDataVO> GetShopIdDataVO(int shopId) {
    return LoggedIfMissing(ShopDataVODict.Find(shopId), shopId);
}

RowPtr<ShopDataVO> GetShopDataVO(int GoodsId) {
    return LoggedIfMissing(ShopDataVODict.First([&](const ShopDataVO& row) { return row.GoodsID == GoodsId; }),
                           GoodsId);
}

RowList<ShopDataVO> GetListShopDataVO(int type) {
    // The time is taken once, so that all rows are judged at the same moment.
    const DateTime now = GetCurUTCTime();
    return ShopDataVODict.Where([&](const ShopDataVO& row) { return row.Type == type && IsOnShow(row, now); });
}

OrderedMap<int, std::string> GetListShopType() {
    OrderedMap<int, std::string> tabs;
    for (const auto row : ShopDataVODict) tabs.Add(row->Type, row->TypeName);
    return tabs;
}

const ShopData* GetShopData(int GoodsId) {
    const auto entry = std::ranges::find(shopCache, GoodsId, &ShopData::GoodsID);
    // The pointer leads into shopCache and is not to be kept once that vector changes.
    return entry == shopCache.end() ? nullptr : &*entry;
}

DataTable<ShopDataVO> GetCacheShopDataVO() {
    RowList<ShopDataVO> rows;
    for (const ShopData& entry : shopCache) {
        // The rows follow the order of the cache; an entry whose goods are not sold is logged and
        // left out.
        if (const auto row = GetShopDataVO(entry.GoodsID)) {
            rows.push_back(row);
        } else {
            Log::Error(fmt::format("shopCache[i].GoodsID{}空了了", entry.GoodsID));
        }
    }
    return DataTable<ShopDataVO>::Of(rows);
}

}  // namespace Global
}  // namespace Tolva
