// The one place that applies the economy rules to the player record, and that loads and saves it.
// Every save writes the preference; `isSave` also asks for the cloud copy and the server summary.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/levels/GameMatchLevel.h"
#include "data/player/RoleData.h"

namespace Tolva {

struct CardDataVO;

namespace Global {

// Whether the device is online.
bool CheckNetworkState();

}  // namespace Global

namespace StorageManager {

inline constexpr std::string_view AccountKey = "AccountData";

// Loading and saving (Saving.cpp).

void ToSaveAccountData(std::string_view json);
std::string ToGetAccountData();
// Makes the stored record current, refreshes it and saves it. When it is unreadable, its text moves to a backup
// preference, the player is told, and the answer is null: go on as with no player.
std::shared_ptr<RoleData> GetLoaclData();
void SaveRoleData(bool isSave);
void CloudSave(RoleData& record);
void SendUserData(const RoleData& record);
// Deletes every preference and closes the event manager.
void Clear();

void SaveData(std::string_view name, int value);
void SaveData(std::string_view name, float value);
void SaveData(std::string_view name, std::string_view value);
// Fixed answers, whatever is stored: -1, -1 and nothing.
int LoadDataInt(std::string_view name);
float LoadDataFloat(std::string_view name);
std::optional<std::string> LoadDataString(std::string_view name);

// Time (Refresh.cpp).

// At login: the buffs' seconds and the daily and monthly shop counters. Does not save.
void RefreshRoleData();
// Whether the month state runs; ends it when its time is up.
bool RefreshMonthData();

// Stamina and gold (Wallet.cpp).

// Cuts stamina to the maximum.
void SetRoleTiLi(int TiLi, DateTime dt);
// Sets the extra maximum and fills stamina up to the new total. Does not save.
void SetRoleTiLiMax(int num);
// Cuts stamina to the maximum unless `isAddTiLi`.
void AddRoleTiLi(int TiLi, bool isSave, bool isAddTiLi);
bool UseRoleTiLi(bool isSave);
// Adds gold or, when negative, spends it. A spend above the balance shows a tip and answers false.
bool SetGold(int64_t Gold, bool isSave);

// Goods (GoodsRules.cpp).

bool ToGetGoods(int goodid, int num, bool isSave);
bool ToUseGoods(int GoodId, int num, bool isSave);
// Buys for gold, at the price of the first shop row that sells the goods.
bool ToBuyGoods(int goodid, int num);
// The same without the tip and the upload; for a price in expedition coins, only whether the player has enough.
bool ToBuyGoods1(int goodid, int num);
// The player's count for a shop row.
int GetBuyShopItem(int ShopId);

// Profile and cards (Profile.cpp).

// The first naming (`isNew`) and the free renames cost nothing; false when the player cannot pay.
bool SetRoleName(std::string_view txt, bool isNew);
bool SetRoleDig(std::string_view txt);
bool ToChangeHeadIcon(int cardID);
void ReadCardStrory(int cardId, int id);
// These two do not save.
void AddCardFavorite(int cardid, int count);
bool GetCardFavReward(int cardid, int index);

// Levels (Progress.cpp).

void LevelClear(EnterUIMatchType UIMatchType, bool isSave);
// One point of favour, up to the row's most, and the notice flags of what the new favour reaches. Does not save.
void RaiseFavour(CardData& card, const CardDataVO& row);
int GetLevelProgress(EnterUIMatchType UIMatchType);
void LevelFail();
// The moves that a continue adds. Asking on another level than the counted one starts the count anew, at 1.
int GetLevelFailStep();
int GetLevelFailLevel();

// The expedition (ExpeditionRules.cpp).

constexpr int ExpeditionPrice = 5;  // Expedition coins.
constexpr int ExpeditionHours = 8;

bool ToAddyzGold(int count);
bool SetYZGold(int Gold, bool isSave);
bool ToYuanZheng(int cardid);
bool ToGetYzPhoto(int id, bool isSave);
// About one time in ten, grants the photos that the card can find on its map. Always answers an empty text.
std::string ToGetyzReward();

}  // namespace StorageManager
}  // namespace Tolva
