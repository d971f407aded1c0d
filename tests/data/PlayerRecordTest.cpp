/*
 * Pins down the stored form of the player record and how it is read back. A record is turned into
 * JSON whose own fields come first and whose derived members follow; lists and the expedition are
 * nested texts inside it. The tests write such texts, some edited or damaged, and read them
 * through RoleData::TryRead or, after a save, through StorageManager::GetLoaclData. Members take
 * effect in the order they are written, which decides between the two forms of one time. Tests
 * that load from storage first clear Global::Data->roleData, so that the result comes from the
 * stored text.
 */
#include "core/Global.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Json.h"
#include "engine/storage/Preferences.h"
#include "tests/data/DataTest.h"

namespace Tolva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class PlayerRecordTest : public DataTest {};

// Returns the names in the order of the object's members, so a comparison with ElementsAre checks
// the written order as well as the set.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const Json::Member& member : object.Members()) keys.push_back(member.key);
    return keys;
}

// A record with nearly every field filled. UserID (2 to the 40th) and Gold (5 times 2 to the 33rd)
// do not fit in 32 bits, and the name is not ASCII, so narrowing or a wrong encoding would show in
// the round trip. UpdateDataTime and UpdateClearTime are left unset on purpose of
// TextsNeverSetAreStoredAsNull, which relies on it.
RoleData FullRecord() {
    RoleData record{.accoundStr = "acc",
                    .UserID = int64_t{1} << 40,
                    .CreationTime = "2030-01-01 08:00:00",
                    .RoleName = "名前",
                    .TiLi = 12,
                    .TiLiMax = 10,
                    .AddTiLiMax = 3,
                    .Gold = int64_t{5} << 33,
                    .CurNumber = 9,
                    .LoginTime = "2030-01-07 12:00:00",
                    .CurCardId = 1,
                    .CurPlayerHeadIcon = "head_mira"};
    record.SetLastReplyTime(DateTime(2030, 1, 7, 11, 30, 5));
    record.SetGoodsList({{.GoodsID = 900004, .number = 0}, {.GoodsID = 900005, .number = 3}});
    record.SetHeadGoodsList({{.GoodsID = 810001, .number = 1, .Using = 1, .gettime = "2030-01-01 08:00:00"}});
    record.SetCardList({{.Goodid = 300001,
                         .ID = 1,
                         .Using = 1,
                         .isAnimal = 1,
                         .Favorable = 4,
                         .number = 1,
                         .gettime = "2030-01-01 08:00:00",
                         .StoryId = {101},
                         .FavRewardId = {0}}});
    BuffData buff{.ID = 2, .BuffStamp = 90};
    buff.SetStartTime(DateTime(2030, 1, 7, 12, 0, 0));
    buff.SetEndTime(DateTime(2030, 1, 7, 12, 1, 30));
    record.BuffsList = {buff};
    ToBuyShopData counter{.ShopId = 2, .ShopCount = 1};
    counter.SetUpdateTime(DateTime(2030, 1, 7));
    record.ToBuyShopId = {counter};
    record.MonthData.emplace().IsActive = 1;
    record.MonthData->SetStartTime(DateTime(2030, 1, 1));
    record.MonthData->SetEndTime(DateTime(2030, 2, 1));
    // The added 1234567 ticks of 100 ns make a fraction of 0.1234567 s, which a format limited to
    // whole seconds or milliseconds would lose.
    YZData expedition{
        .YZGold = 6, .MapID = 2, .EndTime = DateTime(2030, 1, 7, 20, 0, 0) + TimeSpan(1234567), .CardID = 1};
    expedition.PictList.push_back({.GoodsID = 11, .number = 1, .gettime = "2030-01-07 12:00:00"});
    record.SetYZData(expedition);
    return record;
}

TEST_F(PlayerRecordTest, IsStoredWithItsFieldsThenItsDerivedMembersAndReadsBackEqual) {
    const RoleData record = FullRecord();
    const Json stored = ToJsonTree(record);
    // The last six names, from GetTiLiMax on, are derived from the fields before them. A new field
    // changes this list, and so does a change of order.
    EXPECT_THAT(
        KeysOf(stored),
        ElementsAre("accoundStr", "UserID", "CreationTime", "UpdateDataTime", "RoleName", "RoleNewChangeName",
                    "ChangeRoleCount", "RoleSignature", "TiLi", "TiLiMax", "AddTiLiMax", "LastReplyTimeStr", "Gold",
                    "CurNumber", "UpdateClearTime", "LoginTime", "GoodsListStr", "HeadGoodsListStr", "CardListStr",
                    "CurCardId", "BuffsList", "ToBuyShopId", "MonthData", "YZDataStr", "CurPlayerHeadIcon",
                    "GetTiLiMax", "LastReplyTime", "GoodsList", "HeadGoodsList", "CardList", "YZData"));
    // Derived as TiLiMax + AddTiLiMax, 10 + 3.
    EXPECT_EQ(stored["GetTiLiMax"].AsInt(), 13);
    EXPECT_EQ(stored["LastReplyTime"].AsString(), "2030-01-07T11:30:05");
    EXPECT_THAT(KeysOf(stored["BuffsList"].Items().at(0)),
                ElementsAre("ID", "BuffStamp", "StartTimeStr", "EndTimeStr", "StartTime", "EndTime"));
    EXPECT_THAT(KeysOf(stored["MonthData"]),
                ElementsAre("IsActive", "StartTimeStr", "EndTimeStr", "StartTime", "EndTime"));
    EXPECT_THAT(KeysOf(stored["ToBuyShopId"].Items().at(0)),
                ElementsAre("ShopId", "ShopCount", "UpdateTimeStr", "UpdateTime"));

    // The lists are nested texts of their own compact JSON.
    const Json cards = Json::Parse(stored["CardListStr"].AsString());
    EXPECT_THAT(KeysOf(cards.Items().at(0)), ElementsAre("Goodid", "ID", "Using", "isYuanZhenging", "isAnimal",
                                                         "Favorable", "number", "gettime", "StoryId", "FavRewardId"));
    EXPECT_EQ(cards.Items().at(0)["StoryId"], Json::Array({101}));
    EXPECT_THAT(KeysOf(Json::Parse(stored["GoodsListStr"].AsString()).Items().at(0)),
                ElementsAre("GoodsID", "number", "Using", "gettime"));
    const Json expedition = Json::Parse(stored["YZDataStr"].AsString());
    EXPECT_THAT(KeysOf(expedition), ElementsAre("YZGold", "MapID", "EndTime", "CardID", "PictList"));
    // The expedition's end keeps all seven digits and the zone mark, unlike LastReplyTime above,
    // which is built from a text in whole seconds.
    EXPECT_EQ(expedition["EndTime"].AsString(), "2030-01-07T20:00:00.1234567Z");
    // The list appears twice, as nested text and as a plain array, and both must hold the same
    // data.
    EXPECT_EQ(stored["GoodsList"], Json::Parse(stored["GoodsListStr"].AsString()));

    const auto read = RoleData::TryRead(stored.ToString());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, record);
    // Parses the nested text again, which shows that the fraction survives reading and not only
    // writing.
    EXPECT_EQ(read->GetYZData().EndTime, record.GetYZData().EndTime);
}

TEST_F(PlayerRecordTest, ReadingFollowsTheFieldsAndNotTheDerivedMembers) {
    Json stored = ToJsonTree(FullRecord());
    // GoodsList and GetTiLiMax are ignored on reading: the two goods still come from GoodsListStr,
    // and the maximum is still 10 + 3.
    stored.Set("GoodsList", Json::Array());
    stored.Set("GetTiLiMax", 99);
    // Times are the exception. The empty text gives no time, and the date member written after it
    // is taken over.
    stored.Set("LastReplyTimeStr", "");
    stored.Set("LastReplyTime", "2031-02-03T04:05:06");
    stored.Set("Unknown", 1);
    RoleData read = *RoleData::TryRead(stored.ToString());
    EXPECT_EQ(read.GetGoodsList().size(), 2u);
    EXPECT_EQ(read.GetTiLiMax(), 13);
    EXPECT_EQ(read.GetLastReplyTime(), DateTime(2031, 2, 3, 4, 5, 6));
    // The maximum is worked out on each call, so it follows the field at once: 10 + 0.
    read.AddTiLiMax = 0;
    EXPECT_EQ(read.GetTiLiMax(), 10);
}

TEST_F(PlayerRecordTest, EmptyTimesReadAsTheEpochAndMissingMembersAsEmpty) {
    const RoleData blank;
    EXPECT_EQ(ToJsonTree(blank)["LastReplyTime"].AsString(), "1970-01-01T00:00:00");
    // The unset time is written as the epoch in LastReplyTime, and reading that member fills the
    // text. A blank record therefore does not come back with the same LastReplyTimeStr.
    const RoleData read = *RoleData::TryRead(ToJson(blank));
    EXPECT_EQ(read.LastReplyTimeStr, "1970-01-01 00:00:00");

    // A null list and an absent one both read as empty, and a null MonthData stays without a
    // value.
    const auto sparse = RoleData::TryRead(R"({"accoundStr": "a", "TiLi": 3, "BuffsList": null, "MonthData": null})");
    ASSERT_TRUE(sparse);
    EXPECT_TRUE(sparse->BuffsList.empty());
    EXPECT_TRUE(sparse->ToBuyShopId.empty());
    EXPECT_TRUE(sparse->GetCardList().empty());
    EXPECT_EQ(sparse->GetYZData(), YZData());
    EXPECT_FALSE(sparse->MonthData);

    // A nested text that is not valid JSON fails the whole read, just as a broken outer text does.
    EXPECT_FALSE(RoleData::TryRead(R"({"CardListStr": "[{"})"));
    EXPECT_FALSE(RoleData::TryRead("not json"));
}

TEST_F(PlayerRecordTest, TextsNeverSetAreStoredAsNull) {
    RoleData record = FullRecord();
    // A card without a gettime, to show that null is also used inside the nested texts.
    record.SetCardList({{.ID = 2, .number = 1}});
    const Json stored = ToJsonTree(record);
    for (const char* key : {"UpdateDataTime", "UpdateClearTime"}) EXPECT_TRUE(stored[key].IsNull()) << key;
    EXPECT_TRUE(ToJsonTree(RoleData())["YZDataStr"].IsNull());
    EXPECT_TRUE(Json::Parse(stored["CardListStr"].AsString()).Items().at(0)["gettime"].IsNull());
    // Null reads back as unset. Were it read as an empty text, the two records would differ.
    EXPECT_EQ(*RoleData::TryRead(stored.ToString()), record);
}

// As the game stored a player before it could say null: every unset text as "".
constexpr std::string_view EarlierSave =
    R"({"accoundStr":"acc","UserID":7,"CreationTime":"2030-01-01 08:00:00","UpdateDataTime":"","RoleName":"Mira",)"
    R"("RoleNewChangeName":1,"ChangeRoleCount":1,"RoleSignature":"","TiLi":4,"TiLiMax":5,"AddTiLiMax":0,)"
    R"("LastReplyTimeStr":"2030-01-07 11:00:00","Gold":1234,"CurNumber":12,"UpdateClearTime":"",)"
    R"("LoginTime":"2030-01-07 11:00:00","GoodsListStr":"[]","HeadGoodsListStr":"[]",)"
    R"("CardListStr":"[{\"Goodid\":300001,\"ID\":1,\"Using\":1,\"isYuanZhenging\":0,\"isAnimal\":1,)"
    R"(\"Favorable\":2,\"number\":1,\"gettime\":\"\",\"StoryId\":[],\"FavRewardId\":[]}]",)"
    R"("CurCardId":1,"BuffsList":[{"ID":2,"BuffStamp":30,"StartTimeStr":"2030-01-07 11:00:00",)"
    R"("EndTimeStr":"2030-01-07 11:30:00","StartTime":"2030-01-07T11:00:00","EndTime":"2030-01-07T11:30:00"}],)"
    R"("ToBuyShopId":[],"MonthData":null,"YZDataStr":"","CurPlayerHeadIcon":"head_mira","GetTiLiMax":5,)"
    R"("LastReplyTime":"2030-01-07T11:00:00","GoodsList":[],"HeadGoodsList":[],"CardList":[],)"
    R"("YZData":{"YZGold":0,"MapID":0,"EndTime":"0001-01-01T00:00:00","CardID":0,"PictList":[]}})";

TEST_F(PlayerRecordTest, ASaveFromBeforeNullsLoadsAndKeepsItsEmptyTexts) {
    StorageManager::ToSaveAccountData(EarlierSave);
    // Drops the record in memory, so the values checked below come from the saved text.
    Global::Data->roleData = nullptr;
    const auto loaded = StorageManager::GetLoaclData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Gold, 1234);
    EXPECT_EQ(loaded->CurNumber, 12);
    // An empty text stays empty and does not turn into an unset one; the same goes for the card's
    // gettime.
    EXPECT_EQ(loaded->UpdateClearTime, "");
    // The empty YZDataStr counts as no expedition and gives the default one, instead of failing as
    // broken JSON.
    EXPECT_EQ(loaded->GetYZData(), YZData());
    ASSERT_EQ(loaded->GetCardList().size(), 1u);
    EXPECT_EQ(loaded->GetCardList()[0].gettime, "");
    EXPECT_EQ(loaded->GetCardList()[0].Favorable, 2);
    EXPECT_EQ(Json::Parse(StorageManager::ToGetAccountData())["UpdateDataTime"], Json(""));
}

// One damaged member: its name, the list that holds it, and its new value as JSON text. With an
// empty path the member belongs to the record itself; otherwise it goes into the first item of
// that list.
struct BadMember {
    std::string_view name, path, value;
};

// GoogleTest finds this by argument type and uses it to show the parameter in failure messages,
// for example BuffsList/StartTime = "31/31/2030".
void PrintTo(const BadMember& bad, std::ostream* out) {
    *out << bad.path << (bad.path.empty() ? "" : "/") << bad.name << " = " << bad.value;
}

class PlayerRecordBadMemberTest : public PlayerRecordTest, public testing::WithParamInterface<BadMember> {};

// A member that does not read keeps what the record held before it, says so once, and costs nothing else.
TEST_P(PlayerRecordBadMemberTest, CostsOnlyItself) {
    Json stored = Json::Parse(EarlierSave);
    const BadMember& bad = GetParam();
    if (bad.path.empty()) {
        stored.Set(bad.name, Json::Parse(bad.value));
    } else {
        // This is a copy of the item, so it must be put back into the list below. The earlier save
        // has one buff, so an array of one replaces the list without loss.
        Json item = stored[bad.path].Items().at(0);
        item.Set(bad.name, Json::Parse(bad.value));
        stored.Set(bad.path, Json::Array({item}));
    }
    StorageManager::ToSaveAccountData(stored.ToString());
    Global::Data->roleData = nullptr;

    const auto loaded = StorageManager::GetLoaclData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Gold, 1234);
    EXPECT_EQ(loaded->CurNumber, 12);
    ASSERT_EQ(loaded->GetCardList().size(), 1u);
    EXPECT_EQ(loaded->GetCardList()[0].Favorable, 2);
    // In the earlier save LastReplyTimeStr comes before LastReplyTime, so the time read from the
    // text is what remains when the date member fails. The buff's StartTime works the same way.
    EXPECT_EQ(loaded->GetLastReplyTime(), DateTime(2030, 1, 7, 11, 0, 0));
    ASSERT_EQ(loaded->BuffsList.size(), 1u);
    EXPECT_EQ(loaded->BuffsList[0].GetStartTime(), DateTime(2030, 1, 7, 11, 0, 0));
    // The name is matched together with its quotes, so a line about "LastReplyTimeStr" would not
    // count for "LastReplyTime". One line exactly: neither silence nor repeats pass.
    EXPECT_EQ(std::ranges::count_if(LogLines(),
                                    [&](const std::string& line) {
                                        return line.find(fmt::format("\"{}\" does not read", bad.name)) !=
                                               std::string::npos;
                                    }),
              1);
    // The backup is for records that cannot be read at all. One bad member must not send the whole
    // save there.
    EXPECT_EQ(Preferences::GetString("AccountDataBackup"), "");
}

// GoogleTest needs unique test names, and LastReplyTime occurs twice, so the index is added:
// LastReplyTime0 and LastReplyTime1.
INSTANTIATE_TEST_SUITE_P(
    Members, PlayerRecordBadMemberTest,
    testing::Values(BadMember{"LastReplyTime", "", R"("not a date")"}, BadMember{"LastReplyTime", "", "17"},
                    BadMember{"StartTime", "BuffsList", R"("31/31/2030")"}, BadMember{"UpdateClearTime", "", "[]"}),
    [](const testing::TestParamInfo<BadMember>& info) { return fmt::format("{}{}", info.param.name, info.index); });

TEST_F(PlayerRecordTest, OfTwoMembersForOneTimeTheLaterWrittenCounts) {
    // Written with the text after its date member, the text is what counts.
    const auto read = RoleData::TryRead(
        R"({"LastReplyTime":"2031-02-03T04:05:06","LastReplyTimeStr":"2030-01-07 11:00:00","BuffsList":[)"
        R"({"StartTime":"2031-02-03T04:05:06","StartTimeStr":"2030-01-07 11:00:00"}]})");
    ASSERT_TRUE(read);
    // The reverse of the usual order: the date of 2031 is taken first and then replaced by the
    // text of 2030.
    EXPECT_EQ(read->GetLastReplyTime(), DateTime(2030, 1, 7, 11, 0, 0));
    EXPECT_EQ(read->BuffsList.at(0).GetStartTime(), DateTime(2030, 1, 7, 11, 0, 0));
}

TEST_F(PlayerRecordTest, ListsAreCopiesThatCountOnlyOnceWrittenBack) {
    player().SetCardList({{.ID = 1, .Favorable = 1}});
    std::vector<CardData> first = player().GetCardList();
    const std::vector<CardData> second = player().GetCardList();
    // Changes only this copy. Writing back the second copy, taken before the change, leaves the
    // favour at 1.
    first[0].Favorable = 5;
    player().SetCardList(second);
    EXPECT_EQ(player().GetCardList()[0].Favorable, 1);

    YZData expedition = player().GetYZData();
    // Asking for the expedition yields a default one without storing it, so YZDataStr is still
    // unset until SetYZData.
    EXPECT_FALSE(player().YZDataStr);
    expedition.YZGold = 2;
    player().SetYZData(expedition);
    EXPECT_EQ(player().GetYZData().YZGold, 2);
}

TEST_F(PlayerRecordTest, LoginReadsTheStoredRecordAndAnUnreadableOneIsKeptAside) {
    const RoleData record = FullRecord();
    StorageManager::ToSaveAccountData(ToJson(record));
    Global::Data->roleData = nullptr;
    const auto loaded = StorageManager::GetLoaclData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->RoleName, record.RoleName);
    EXPECT_EQ(HasPlayer(), true);

    Global::Data->roleData = nullptr;
    // Not JSON, so loading gives no player. The text moves to the backup and the account data is
    // emptied, so the next load does not meet the same broken text again.
    StorageManager::ToSaveAccountData("{broken");
    EXPECT_FALSE(StorageManager::GetLoaclData());
    EXPECT_FALSE(HasPlayer());
    EXPECT_EQ(Preferences::GetString("AccountDataBackup"), "{broken");
    EXPECT_EQ(StorageManager::ToGetAccountData(), "");
}

}  // namespace
}  // namespace Tolva
