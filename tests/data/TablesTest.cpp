/*
 * Loads small tables from JSON text and checks what the lookups answer, including for bad rows,
 * missing rows and limits of time. Most loaders publish into global tables, so a test loads its
 * rows first and then asks; level boards, album pictures and story scripts are returned to the
 * caller instead. Shop and event answers also depend on the player's level and the manual clock,
 * which starts at 2030-01-07 12:00:00, so tests move these between checks.
 */
#include "core/text/Languages.h"
#include "data/events/ActivitySystemData.h"
#include "data/levels/GMatchItemData.h"
#include "data/levels/GameMatchLevel.h"
#include "data/levels/MatchData.h"
#include "data/tables/CardStoryData.h"
#include "data/tables/Cards.h"
#include "data/tables/ExpeditionTables.h"
#include "data/tables/Goods.h"
#include "data/tables/Help.h"
#include "data/tables/OptionalTables.h"
#include "data/tables/Shop.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "tests/data/DataTest.h"

namespace Tolva {
namespace {

using namespace Global;
using testing::ElementsAre;

class TablesTest : public DataTest {
protected:
    // Keeps the order in which the shop lists its rows, so the checks cover order as well as
    // choice.
    std::vector<int> ShownIds(int tab) {
        std::vector<int> ids;
        for (const auto row : GetListShopDataVO(tab)) ids.push_back(row->ID);
        return ids;
    }
};

TEST_F(TablesTest, CellsConvertByTheirColumnAndABadTablePublishesNothing) {
    // The column decides the type, not the JSON value: "3" becomes the number 3, and 12 becomes
    // the text "12". The unknown column Extra is passed over.
    GetCardDataVODict(R"([{"ID": "3", "Name": 12, "Favorable": "1,2", "StoryID": "a,,b", "Extra": 1}])");
    const auto card = GetCardDataVO(3);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Name, "12");
    EXPECT_THAT(card->StoryID, ElementsAre("a", "", "b"));
    EXPECT_THAT(card->Favorable, ElementsAre(1, 2));

    // A number with trailing text, a repeated ID and broken JSON each fail the whole load. Card 3
    // is still found afterwards, so the old table is replaced only once the new one is complete.
    for (const std::string_view bad : {R"([{"ID": 4, "GetLevel": "2x"}])", R"([{"ID": 4}, {"ID": 4}])", "[{"}) {
        EXPECT_THROW(GetCardDataVODict(bad), Fault) << bad;
        EXPECT_TRUE(GetCardDataVO(3)) << bad;
    }
    // An empty piece is fine in a list of texts, as in "a,,b" above, but it is no number.
    EXPECT_THROW(GetCardDataVODict(R"([{"ID": 5, "Favorable": "1,,2"}])"), Fault);
}

TEST_F(TablesTest, TheParametersNeedExactlyOneRow) {
    EXPECT_EQ(GetSystemParamsData("InitGold"), "1000");
    EXPECT_EQ(GetSystemParamsData("NoSuchParameter"), "");
    // With two rows there is no telling which value holds, so the text lookup answers empty, and
    // the number lookup throws because it has nothing to convert.
    GetSystemParamsConfigDict(R"([{"InitGold": 1}, {"InitGold": 2}])");
    EXPECT_EQ(GetSystemParamsData("InitGold"), "");
    EXPECT_THROW(GetSystemParamsInt("InitGold"), Fault);
}

TEST_F(TablesTest, LookupsAnswerEmptyForWhatTheTablesLack) {
    EXPECT_EQ(GetGoodsDataVOMoney(424242), -1);
    EXPECT_EQ(GetGoodsDataVOName(424242), "");
    EXPECT_FALSE(GetShopIdDataVO(99));
    // This lookup does not go by the row's ID: 900005 finds the row whose ID is 2.
    EXPECT_EQ(GetShopDataVO(900005)->ID, 2);
    EXPECT_EQ(GetAllHeadIconData().size(), 2u);
    EXPECT_EQ(GetAssetData("any"), "");
    EXPECT_FALSE(GetLoadingTips());
    EXPECT_FALSE(GetListNoticeData(1));
    // Checked before the next call, because the lookups above miss silently while
    // GetGMatchItemData opens an error box.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(GetGMatchItemData(0));
    EXPECT_THAT(Boxes(), ElementsAre("障碍表Error"));
}

TEST_F(TablesTest, LoadingTipsAreAListInFileOrderWhateverTheirIds) {
    // Unlike cards, tips may repeat an ID or have none, since they are kept as a list and not by
    // key. An ID that is given must still be a number.
    GetLoadingTipsDataList(R"([{"ID": 2, "SpriteText": "a"}, {"ID": 2, "SpriteText": "b"}, {"SpriteText": "c"}])");
    std::vector<std::string> texts;
    for (const auto tip : LoadingTipsList) texts.push_back(tip->SpriteText);
    EXPECT_THAT(texts, ElementsAre("a", "b", "c"));
    EXPECT_TRUE(GetLoadingTips());
    EXPECT_THROW(GetLoadingTipsDataList(R"([{"ID": "two"}])"), Fault);
    EXPECT_EQ(LoadingTipsList.size(), 3u) << "a failed load keeps the tips";
}

TEST_F(TablesTest, TheShopShowsARowByLevelDateOfferAndLimit) {
    // At level 3 and 12:00:00, row 2 needs level 4, row 3 ended a second ago, row 5 has no running
    // offer and row 7 is on another tab. Row 4 ends at this very second and still shows.
    GetShopDataVOVODict(R"([
        {"ID": 1, "Type": 1, "IsShow": 3, "Time": "0"},
        {"ID": 2, "Type": 1, "IsShow": 4},
        {"ID": 3, "Type": 1, "Time": "2030-01-07 11:59:59"},
        {"ID": 4, "Type": 1, "Time": "2030-01-07 12:00:00"},
        {"ID": 5, "Type": 1, "LimitType": 5},
        {"ID": 6, "Type": 1, "LimitMax": 3},
        {"ID": 7, "Type": 2}
    ])");
    player().CurNumber = 3;
    EXPECT_THAT(ShownIds(1), ElementsAre(1, 4, 6));

    // Row 5 now has an offer that runs one second more, and row 6 has been bought 3 times out of
    // 3, so they trade places.
    player().ToBuyShopId = {{.ShopId = 5}, {.ShopId = 6, .ShopCount = 3}};
    player().ToBuyShopId[0].SetUpdateTime(Start().AddSeconds(1));
    EXPECT_THAT(ShownIds(1), ElementsAre(1, 4, 5));
    // At 12:00:01 the offer is over at its exact end, whereas row 4 was still shown at its own.
    // Row 6 returns because 2 purchases are below its limit of 3.
    Advance(TimeSpan::FromSeconds(1));
    player().ToBuyShopId[1].ShopCount = 2;
    EXPECT_THAT(ShownIds(1), ElementsAre(1, 6));
}

TEST_F(TablesTest, ALevelFileBecomesTheBoardsLayers) {
    const std::string file = R"({"X": 3, "Y": 2, "MatchType": 1, "ClearData": {"ClearStepOrTimeNumbers": 25},
        "LevelAward": "0,20", "Unknown": [1],
        "BoardListData": {"0": {"0,0": 1, "1,0": 2, "2,0": 0}, "1": {"x": "anything"}, "2": {},
                          "3": {}, "4": {"2,0": 10001}, "5": {"1,1": 12001}}})";
    // Layer 0 gives the grid, where 1 is a cell, 2 a spawner and 0 a hole; layer 4 fills BoardData
    // and layer 5 TopBoardData. Layer 1 is not read, so its odd content does no harm, and neither
    // does the unknown key.
    const MatchData board = GetMatchLevelData(file);
    EXPECT_EQ(board.X, 3);
    EXPECT_EQ(board.MatchType, LevelMode::Time);
    EXPECT_EQ(board.ClearData.ClearStepOrTimeNumbers, 25);
    // The file names no level, so the field keeps 0.
    EXPECT_EQ(board.Level, 0);
    ASSERT_EQ(board.GridData.size(), 3u);
    EXPECT_EQ(board.GridData.Find("0,0")->matchType, MatchGridData::Cell);
    EXPECT_EQ(board.GridData.Find("1,0")->matchType, MatchGridData::Spawner);
    EXPECT_EQ(board.GridData.Find("2,0")->matchType, MatchGridData::Hole);
    ASSERT_EQ(board.BoardData.size(), 1u);
    EXPECT_EQ(board.BoardData.Find(CellKey(2, 0))->MatchItemID, 10001);
    EXPECT_EQ(board.TopBoardData.Find("1,1")->MatchItemID, 12001);
    EXPECT_TRUE(board.bottomBoardData.empty());

    // A cell written twice in a layer keeps its first value.
    const MatchData twice = GetMatchLevelData(Replace(Replace(file, R"("2,0": 0})", R"("2,0": 0, "0,0": 0})"),
                                                      R"({"2,0": 10001})", R"({"2,0": 10001, "2,0": 10002})"));
    EXPECT_EQ(twice.GridData.size(), 3u);
    EXPECT_EQ(twice.GridData.Find("0,0")->matchType, MatchGridData::Cell) << "not a hole";
    EXPECT_EQ(twice.BoardData.Find("2,0")->MatchItemID, 10001);

    // A layer may be empty, as layers 2 and 3 are, but leaving one such as layer 5 out is a fault.
    EXPECT_THROW(GetMatchLevelData(Replace(file, R"(, "5": {"1,1": 12001})", "")), Fault);
    EXPECT_THROW(GetMatchLevelData(R"({"X": 3})"), Fault);
}

TEST_F(TablesTest, TheLevelListAnswersTheFirstRowOfATypeAndNumber) {
    GetGameMatchLevelDataDict(R"([
        {"ID": 1, "LevelType": 1, "LevelID": 7, "Name": "A", "LevelName": "A,A_2"},
        {"ID": 2, "LevelType": 1, "LevelID": 7, "Name": "B", "LevelName": "B"}
    ])");
    // Both rows have type 1 and number 7, and the first one in the file answers.
    const auto level = GetGameMatchLevelData(1, 7);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Name, "A");
    EXPECT_THAT(level->LevelName, ElementsAre("A", "A_2"));
    EXPECT_FALSE(GetGameMatchLevelData(2, 7));
}

TEST_F(TablesTest, EventsOpenByStateLevelAndCalendar) {
    GetActivitySystemConfigDict(R"([
        {"ID": 1, "OpenState": 1, "OpenLevel": 2, "StartTime": "2001-01-01 00:00:00"},
        {"ID": 2, "OpenState": 2, "StartTime": "2030-01-01 12:00:00", "LoopOpenTime": 7, "LoopStopTime": 3},
        {"ID": 3, "OpenState": 3, "StartTime": "2001-01-01 00:00:00", "OpenTime": "2030-01-01 00:00:00",
         "RealEndTime": "2030-01-07 12:00:00"},
        {"ID": 4, "OpenState": 1, "StartTime": "2030-01-08 00:00:00"},
        {"ID": 5, "OpenState": 2, "StartTime": "2001-01-01 00:00:00", "LoopOpenTime": 0, "LoopStopTime": 0},
        {"ID": 6, "OpenState": 2, "StartTime": "2029-01-01 00:00:00", "LoopOpenTime": 1, "LoopStopTime": -1}
    ])");
    // Event 1 needs level 2, so only the player's level changes between this check and the next.
    EXPECT_FALSE(CheckEventRealOpen(1));
    player().CurNumber = 2;
    EXPECT_TRUE(CheckEventRealOpen(1));
    EXPECT_TRUE(CheckEventRealOpen(2));  // Day 6 of a stretch that closes at the start of day 7.
    // The clock stands exactly at RealEndTime, which still counts as open; one second later,
    // below, it does not.
    EXPECT_TRUE(CheckEventRealOpen(3));
    EXPECT_FALSE(CheckEventRealOpen(4));
    // A loop with no length never opens, and neither does event 6, whose lengths of 1 and -1 add
    // up to 0.
    EXPECT_FALSE(CheckEventRealOpen(5));
    EXPECT_FALSE(CheckEventRealOpen(6));
    EXPECT_FALSE(CheckEventRealOpen(99));

    struct Case {
        double days;
        bool open;
    };
    // Event 2 is open for 7 days and closed for 3, a cycle of 10. The offsets count from day 7
    // after its start: 0 is day 7, closed; 2.99 is day 9.99, still closed; 3 is day 10, when the
    // next cycle opens; 10 is day 17, closed again; 13 is day 20, open.
    for (const Case c : {Case{-6.5, true}, Case{-0.5, true}, Case{0, false}, Case{2.99, false}, Case{3, true},
                         Case{9.99, true}, Case{10, false}, Case{13, true}}) {
        Clock::UseManual(DateTime(2030, 1, 8, 12, 0, 0).AddDays(c.days));
        EXPECT_EQ(CheckEventRealOpen(2), c.open) << c.days;
    }
    Clock::UseManual(Start().AddSeconds(1));
    EXPECT_FALSE(CheckEventRealOpen(3));
    // Events 1 and 2 are left, since event 3 ended a second ago.
    EXPECT_EQ(GetOpenActivityLists().size(), 2u);
}

TEST_F(TablesTest, AnAlbumPictureIsFoundByTheLastRowThatListsThePhoto) {
    const auto pictures = PictData::GetData(R"([{"ID": 1, "PictList": "4,5"}, {"ID": 2, "PictList": "5,6"}])");
    EXPECT_EQ(pictures.Find(2)->PictList, "5,6");
    // Both help rows are for level 7, and the first one answers.
    const auto help = R"([{"ID": 1, "Type": 2, "Level": 7}, {"ID": 2, "Type": 2, "Level": 7}])";
    GetHelpConfigDict(help);
    EXPECT_EQ(GetHelpLevelID(7)->ID, 1);
    EXPECT_FALSE(GetHelpLevelID(8));
}

TEST_F(TablesTest, AStoryScriptGivesTheLinesOfOneEpisodeInOrder) {
    // Holds all attributes but ID and IDType, so the script's lines differ only in these two.
    const std::string line = R"( RoleName="0" RoleColorBg="0" RoleTalk="Hi" FontSize="0" MapName="0" MapType="1"
        MapBg="park" MapShake="0" Live2DLeftAID="Mira" LeftMood="0" LeftSay="1" Live2DMidAID="0" MidMood="0"
        MidSay="0" Live2DRightAID="0" RightMood="0" RightSay="0" SeVoice="0" Bgm="0")";
    const std::string script = "<Root><L ID=\"1\" IDType=\"1\"" + line + "/><L ID=\"2\" IDType=\"2\"" + line +
                               "/><L ID=\"3\" IDType=\"1\"" + line + "/><L IDType=\"3\"/></Root>";
    const auto lines = CardStoryData::LoadResXmlConfig(script, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].ID, 1);
    EXPECT_EQ(lines[1].ID, 3);
    EXPECT_EQ(lines[0].Live2DLeftAID, "Mira");
    EXPECT_EQ(lines[0].MapType, 1);
    // The last line has no attributes but its IDType. That passes while episode 1 is asked for,
    // since the lines of other episodes are not read in full, and fails once episode 3 itself is
    // wanted.
    EXPECT_THROW(CardStoryData::LoadResXmlConfig(script, 3), Fault);
    EXPECT_THROW(CardStoryData::LoadResXmlConfig("<Other/>", 1), Fault);
    // Only lines may stand inside <Root>; around it, what XML allows is allowed.
    for (const std::string_view stray : {"<!-- a note -->", "<?note?>", "some words", "<![CDATA[x]]>"}) {
        const std::string spoilt = "<Root><L ID=\"1\" IDType=\"1\"" + line + "/>" + std::string(stray) + "</Root>";
        EXPECT_THROW(CardStoryData::LoadResXmlConfig(spoilt, 1), Fault) << stray;
    }
    // White space inside the root is allowed. The only line belongs to episode 3, so episode 1 is
    // empty, which is not a fault.
    EXPECT_EQ(CardStoryData::LoadResXmlConfig("<!-- a note -->\n<Root>\n  <L IDType=\"3\"/>\n</Root>", 1).size(), 0u);

    // No bundle holds the script here: the player is told, and nothing is played.
    EXPECT_FALSE(GetCardStoryData(1, 1));
    EXPECT_THAT(Boxes(), ElementsAre("卡牌剧情表Error"));
}

TEST_F(TablesTest, TextsLoseTheirWrittenLineBreaksAndBackslashes) {
    // The written \n becomes a real line break, the carriage return goes, and the backslashes
    // before the line break and before "e" are dropped.
    EXPECT_EQ(GetLanguagesStr(std::string_view("a\\nb\r\nc\\\nd\\e")), "a\nb\nc\nde");
    // A number with no text gives this fixed text, not an empty one.
    EXPECT_EQ(GetLanguagesStr(-1), "未配置文本");
    EXPECT_EQ(GetLanguagesStr(6186), "Not enough gold");
}

}  // namespace
}  // namespace Tolva
