// The player record. Its times are on the game clock; an empty or missing time text reads as 1970-01-01. A text that
// the game may leave unset is optional, and is stored as null until it is set. The stored records are read in the
// order of their members, so that one member that does not read costs the player nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/CardData.h"
#include "engine/base/DateTime.h"

namespace Tolva {

class JsonFields;

// An owned item, a head icon or an album photo.
struct GoodsData {
    int GoodsID = 0;
    int64_t number = 0;  // A used-up item stays, with 0.
    int Using = 0;
    std::optional<std::string> gettime;

    void Fields(JsonFields& field);
    bool operator==(const GoodsData&) const = default;
};

struct TimedData {
    static constexpr bool ReadsInOrder = true;

    std::string StartTimeStr, EndTimeStr;

    DateTime GetStartTime() const;
    DateTime GetEndTime() const;
    void SetStartTime(DateTime time);
    void SetEndTime(DateTime time);

    void Fields(JsonFields& field);
    bool operator==(const TimedData&) const = default;
};

struct BuffData : TimedData {
    int ID = 0;
    int BuffStamp = 0;  // Seconds left; the buff has ended once this is below 0.

    void Fields(JsonFields& field);
    bool operator==(const BuffData&) const = default;
};

struct MonthData : TimedData {
    int IsActive = 0;

    void Fields(JsonFields& field);
    bool operator==(const MonthData&) const = default;
};

// The player's counter for one shop row.
struct ToBuyShopData {
    static constexpr bool ReadsInOrder = true;

    int ShopId = 0;
    int ShopCount = 0;
    std::string UpdateTimeStr;  // The last reset, or the end of a timed offer.

    DateTime GetUpdateTime() const;
    void SetUpdateTime(DateTime time);

    void Fields(JsonFields& field);
    bool operator==(const ToBuyShopData&) const = default;
};

// The expedition.
struct YZData {
    int YZGold = 0;
    int MapID = 0;  // With CardID, set from the start until the rewards are claimed.
    DateTime EndTime;
    int CardID = 0;
    std::vector<GoodsData> PictList;  // The album.

    bool HasPhoto(int id) const;

    void Fields(JsonFields& field);
    bool operator==(const YZData&) const = default;
};

struct RoleData {
    static constexpr bool ReadsInOrder = true;

    std::string accoundStr;  // The player's only credential: keep it out of the log.
    int64_t UserID = 0;      // 0 until registered.
    std::string CreationTime;
    std::optional<std::string> UpdateDataTime;  // Set by the first cloud copy.
    std::string RoleName;
    int RoleNewChangeName = 0;  // 1 after the first naming.
    int ChangeRoleCount = 0;    // Free renames left.
    std::string RoleSignature;
    int TiLi = 0;  // Stamina; goods can take it above the maximum.
    int TiLiMax = 0, AddTiLiMax = 0;
    std::string LastReplyTimeStr;  // The last regeneration step.
    int64_t Gold = 0;
    int CurNumber = 0;                           // The next story level to play.
    std::optional<std::string> UpdateClearTime;  // Set by the first story clear.
    std::string LoginTime;
    std::string GoodsListStr, HeadGoodsListStr, CardListStr;
    int CurCardId = 0;  // The partner, as of the last cloud copy.
    std::vector<BuffData> BuffsList;
    std::vector<ToBuyShopData> ToBuyShopId;
    std::optional<Tolva::MonthData> MonthData;
    std::optional<std::string> YZDataStr;  // Set by the first expedition.
    std::string CurPlayerHeadIcon;

    int GetTiLiMax() const { return TiLiMax + AddTiLiMax; }
    DateTime GetLastReplyTime() const;
    void SetLastReplyTime(DateTime time);

    // Each getter parses a fresh copy; a change counts only once it is written back.
    std::vector<GoodsData> GetGoodsList() const;
    std::vector<GoodsData> GetHeadGoodsList() const;
    std::vector<CardData> GetCardList() const;
    YZData GetYZData() const;
    void SetGoodsList(const std::vector<GoodsData>& list);
    void SetHeadGoodsList(const std::vector<GoodsData>& list);
    void SetCardList(const std::vector<CardData>& list);
    void SetYZData(const YZData& data);

    // How many of an item the player holds.
    int64_t CountOf(int goodsId) const;
    // Null when the list has no such buff, running or ended.
    const BuffData* FindBuff(int id) const;
    bool BuffRuns(int id) const { return FindBuff(id) && FindBuff(id)->BuffStamp >= 0; }

    // Nothing when the stored form, or a text nested in it, is malformed.
    static std::optional<RoleData> TryRead(std::string_view json);
    // The stored form: the fields, then the derived members.
    void Fields(JsonFields& field);
    bool operator==(const RoleData&) const = default;
};

// The current record, Global::Data->roleData. Throws when there is none.
RoleData& Player();
bool HasPlayer();

}  // namespace Tolva
