/*
 * Maps the player record and its parts to and from JSON, and gives typed access to the times and
 * lists that the record holds as text. One Fields method per type serves both directions: reading
 * restores the stored texts, while writing also adds members computed from them. TryRead relies on
 * that second step to check the nested texts. The rest of the game reaches the live record through
 * Player.
 */
#include "data/player/RoleData.h"

#include <algorithm>

#include "core/GData.h"
#include "core/Global.h"
#include "engine/base/Json.h"

namespace Tolva {
namespace {

constexpr std::string_view IsoForm = "yyyy-MM-ddTHH:mm:ss";

// Text that does not parse gives the epoch, so the time getters need no error path of their own.
DateTime TimeOf(const std::string& text) {
    return DateTime::TryParse(text).value_or(DateTime::Epoch());
}

// A date member that stands for a time text: it is written from the text, and rewrites the text when read.
void MapTime(JsonFields& field, std::string_view key, std::string& text) {
    if (!field.IsReading()) {
        std::string iso = TimeOf(text).ToString(IsoForm);
        return field(key, iso);
    }
    // Optional, so that a document without this date leaves the text as it was. Callers map the
    // text member first and the date after it, so a date that is present wins.
    std::optional<DateTime> time;
    field(key, time);
    if (time) text = time->ToString();
}

std::string ExactIsoText(DateTime time) {
    if (time == DateTime()) return time.ToString(IsoForm);
    // The fraction is padded to seven digits, then trailing zeros and a bare point are cut:
    // 2,500,000 ticks give ".2500000" and then ".25". A whole second gives ".0000000", where
    // nothing but zeros and the point is found; npos + 1 is 0, so the whole fraction goes.
    std::string fraction = fmt::format(".{:07}", time.Ticks() % TimeSpan::TicksPerSecond);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return time.ToString(IsoForm) + fraction + "Z";
}

template <class T>
T Nested(const std::string& text) {
    return text.empty() ? T() : FromJson<T>(text);
}

template <class T>
T Nested(const std::optional<std::string>& text) {
    return text ? Nested<T>(*text) : T();
}

// Takes the value by copy, which gives a getter's temporary a name that can be passed to field.
template <class T>
void WriteDerived(JsonFields& field, std::string_view key, T value) {
    field(key, value);
}

}  // namespace

void GoodsData::Fields(JsonFields& field) {
    MAP_FIELDS(GoodsID, number, Using, gettime);
}

DateTime TimedData::GetStartTime() const {
    return TimeOf(StartTimeStr);
}

DateTime TimedData::GetEndTime() const {
    return TimeOf(EndTimeStr);
}

void TimedData::SetStartTime(DateTime time) {
    StartTimeStr = time.ToString();
}

void TimedData::SetEndTime(DateTime time) {
    EndTimeStr = time.ToString();
}

void TimedData::Fields(JsonFields& field) {
    MAP_FIELDS(StartTimeStr, EndTimeStr);
    MapTime(field, "StartTime", StartTimeStr);
    MapTime(field, "EndTime", EndTimeStr);
}

void BuffData::Fields(JsonFields& field) {
    MAP_FIELDS(ID, BuffStamp);
    // The hidden base method has to be called by name; without it the buff's start and end would
    // be neither stored nor read.
    TimedData::Fields(field);
}

void MonthData::Fields(JsonFields& field) {
    MAP_FIELDS(IsActive);
    TimedData::Fields(field);
}

DateTime ToBuyShopData::GetUpdateTime() const {
    return TimeOf(UpdateTimeStr);
}

void ToBuyShopData::SetUpdateTime(DateTime time) {
    UpdateTimeStr = time.ToString();
}

void ToBuyShopData::Fields(JsonFields& field) {
    MAP_FIELDS(ShopId, ShopCount, UpdateTimeStr);
    MapTime(field, "UpdateTime", UpdateTimeStr);
}

bool YZData::HasPhoto(int id) const {
    return std::ranges::find(PictList, id, &GoodsData::GoodsID) != PictList.end();
}

void YZData::Fields(JsonFields& field) {
    MAP_FIELDS(YZGold, MapID);
    // This time is kept as a DateTime and not as text, so it passes through a local text in both
    // directions. IsoForm alone would drop the fraction of a second, and the time read back would
    // differ from the one stored.
    std::string end = ExactIsoText(EndTime);
    field("EndTime", end);
    if (field.IsReading()) EndTime = DateTime::Parse(end);
    MAP_FIELDS(CardID, PictList);
}

DateTime RoleData::GetLastReplyTime() const {
    return TimeOf(LastReplyTimeStr);
}

void RoleData::SetLastReplyTime(DateTime time) {
    LastReplyTimeStr = time.ToString();
}

std::vector<GoodsData> RoleData::GetGoodsList() const {
    return Nested<std::vector<GoodsData>>(GoodsListStr);
}

std::vector<GoodsData> RoleData::GetHeadGoodsList() const {
    return Nested<std::vector<GoodsData>>(HeadGoodsListStr);
}

std::vector<CardData> RoleData::GetCardList() const {
    return Nested<std::vector<CardData>>(CardListStr);
}

YZData RoleData::GetYZData() const {
    return Nested<YZData>(YZDataStr);
}

void RoleData::SetGoodsList(const std::vector<GoodsData>& list) {
    GoodsListStr = ToJson(list);
}

void RoleData::SetHeadGoodsList(const std::vector<GoodsData>& list) {
    HeadGoodsListStr = ToJson(list);
}

void RoleData::SetCardList(const std::vector<CardData>& list) {
    CardListStr = ToJson(list);
}

void RoleData::SetYZData(const YZData& data) {
    YZDataStr = ToJson(data);
}

// Parses the whole goods list on every call, so a caller that needs several counts does better to
// fetch the list once. An item that was never owned and one that is used up both give 0.
int64_t RoleData::CountOf(int goodsId) const {
    const std::vector<GoodsData> goods = GetGoodsList();
    const auto entry = std::ranges::find(goods, goodsId, &GoodsData::GoodsID);
    return entry == goods.end() ? 0 : entry->number;
}

// The pointer leads into BuffsList and is void once that vector grows or loses entries.
const BuffData* RoleData::FindBuff(int id) const {
    const auto buff = std::ranges::find(BuffsList, id, &BuffData::ID);
    return buff == BuffsList.end() ? nullptr : &*buff;
}

void RoleData::Fields(JsonFields& field) {
    MAP_FIELDS(accoundStr, UserID, CreationTime, UpdateDataTime, RoleName, RoleNewChangeName, ChangeRoleCount,
               RoleSignature, TiLi, TiLiMax, AddTiLiMax, LastReplyTimeStr, Gold, CurNumber, UpdateClearTime, LoginTime,
               GoodsListStr, HeadGoodsListStr, CardListStr, CurCardId, BuffsList, ToBuyShopId, MonthData, YZDataStr,
               CurPlayerHeadIcon);
    // Reading ends here because the other derived members follow from the texts just read. The
    // date is the exception, as it can still rewrite its text.
    if (field.IsReading()) return MapTime(field, "LastReplyTime", LastReplyTimeStr);

    WriteDerived(field, "GetTiLiMax", GetTiLiMax());
    MapTime(field, "LastReplyTime", LastReplyTimeStr);
    WriteDerived(field, "GoodsList", GetGoodsList());
    WriteDerived(field, "HeadGoodsList", GetHeadGoodsList());
    WriteDerived(field, "CardList", GetCardList());
    WriteDerived(field, "YZData", GetYZData());
}

// Writing the record out again calls the list getters, which parse their texts. A malformed card
// list is thus caught here as a Fault and gives nothing, instead of surfacing later in whichever
// rule first asks for the cards.
std::optional<RoleData> RoleData::TryRead(std::string_view json) try {
    auto record = FromJson<std::optional<RoleData>>(json);
    ToJsonTree(record);  // Parses the nested texts.
    return record;
} catch (const Fault&) {
    return std::nullopt;
}

bool HasPlayer() {
    return Global::Data && Global::Data->roleData;
}

// Hands out the live record itself, so what a setter changes through this reference is seen by
// every later caller without a further step.
RoleData& Player() {
    Require(HasPlayer(), "There is no current player: log in first");
    return *Global::Data->roleData;
}

}  // namespace Tolva
