// The shop table: the catalogue's entries and the gold prices of boosters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/DataTable.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

namespace Tolva {

// Values of ShopDataVO::LimitType.
namespace ShopLimit {
constexpr int None = 0;
constexpr int Total = 1;
constexpr int Monthly = 2;
constexpr int Daily = 3;
constexpr int Weekly = 4;
constexpr int TimedOffer = 5;
}  // namespace ShopLimit

// Values of ShopDataVO::MoneyType.
namespace ShopMoney {
constexpr int Gold = 0;
constexpr int ExpeditionCoins = 2;
}  // namespace ShopMoney

struct ShopDataVO {
    int ID = 0;
    int GoodsID = 0;
    int IsShow = 0;  // The story level from which the row is shown.
    int SortId = 0;
    int MoneyType = 0;
    int BuyMoney = 0;  // For one.
    int ShopType = 0;  // The kind of entry view.
    int Shopbg = 0;
    int Type = 0;  // The tab.
    std::string TypeName;
    int Prefab = 0;
    int LimitType = 0;
    int LimitMax = 0;  // 0 for no limit.
    int PurchaseMax = 0;
    DateTime Time = DateTime::Epoch();  // The last moment on show; the epoch for no end.
    std::string OpenTime;               // A timed offer's length in seconds.
    bool IsDouble = false;

    void Read(const RowReader& column);
};

struct ShopData {
    int GoodsID = 0;
    int LimitCount = 0;
};

namespace Global {

extern DataTable<ShopDataVO> ShopDataVODict;
void GetShopDataVOVODict(std::string_view jsonStr);
const DataTable<ShopDataVO>& GetAllShopDataVO();

RowPtr<ShopDataVO> GetShopIdDataVO(int shopId);
// The first row that sells the goods.
RowPtr<ShopDataVO> GetShopDataVO(int GoodsId);
// The rows of one tab that are on show for the player now.
RowList<ShopDataVO> GetListShopDataVO(int type);
// The name of each tab.
OrderedMap<int, std::string> GetListShopType();

extern std::vector<ShopData> shopCache;
const ShopData* GetShopData(int GoodsId);
DataTable<ShopDataVO> GetCacheShopDataVO();

}  // namespace Global
}  // namespace Tolva
