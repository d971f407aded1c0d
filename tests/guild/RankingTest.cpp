// The two rankings of the home screen, read from the files of the resource host.
#include "engine/base/Codec.h"
#include "game/controller/Downloads.h"
#include "game/home/RankTab.h"
#include "tests/guild/GuildTest.h"

namespace Tolva {
namespace {

class RankingTest : public GuildTest {
protected:
    // Drags the list up until that place has come into view.
    void ScrollTo(std::string_view row, std::string_view place) {
        for (int drag = 0; drag < 200 && !ShowsPlace(row, place); ++drag) Do("drag 270 700 270 580");
        Do("wait 1");
    }
    bool ShowsPlace(std::string_view row, std::string_view place) {
        for (int i = 0; i < static_cast<int>(RankTab::PoolRows); ++i) {
            const std::string path = fmt::format("GameMainUI.{}[{}]/RankID", row, i);
            if (IsShown(fmt::format("GameMainUI.{}[{}]", row, i)) && TextOf(path) == place) return true;
        }
        return false;
    }
};

TEST_F(RankingTest, BothRankingsScrollThroughAHundredRowsAndThePlayerSeesTheirOwnPlace) {
    Home(25);
    Do({"tap GameMainUI.RankBtn", "wait 1.5"});
    ASSERT_GE(Zone().downloads.listRankPlayerMiniData.size(), 100u);
    EXPECT_EQ(TextOf("GameMainUI.MyRankPlayerMiniPrefab/PlayerName"), "Driver");
    EXPECT_EQ(TextOf("GameMainUI.MyRankPlayerMiniPrefab/PlayerLevel"), "25");
    EXPECT_TRUE(IsShown("GameMainUI.RankPlayerMiniPrefab[0]/RankOneObj"));
    ScrollTo("RankPlayerMiniPrefab", "100");
    EXPECT_TRUE(ShowsPlace("RankPlayerMiniPrefab", "100"));
    EXPECT_FALSE(ShowsPlace("RankPlayerMiniPrefab", "4")) << "the rows have been reused";

    Do({"tap GameMainUI.RankGuildBtn", "wait 1.5"});
    ASSERT_GE(Zone().downloads.listRankGuildMiniData.size(), 100u);
    EXPECT_FALSE(IsShown("GameMainUI.RankPlayerListObj"));
    ScrollTo("RankGuildMiniPrefab", "100");
    EXPECT_TRUE(ShowsPlace("RankGuildMiniPrefab", "100"));
}

TEST_F(RankingTest, AGuildRowLeadsThroughItsPopupToTheGuildsPage) {
    Home(25);
    Do({"tap GameMainUI.RankBtn", "wait 1.5", "tap GameMainUI.RankGuildBtn", "wait 1.5"});
    Do({"tap GameMainUI.RankGuildMiniPrefab[1]/OnClickBtn", "wait 0.2"});
    ASSERT_TRUE(IsShown("GameMainUI.OnClickRankGuildPrefab"));
    Do({"tap GameMainUI.OnClickSelectGuildBtbn", "wait 1"});
    ASSERT_TRUE(FindOpen("GuildAddWindow"));
    EXPECT_EQ(TextOf("GuildAddWindow.GuildNameLabel"), Zone().downloads.listRankGuildMiniData[1].guildName);
    Do({"tap GuildAddWindow.CloseBtn", "wait 0.5"});
    EXPECT_TRUE(IsShown("GameMainUI.RankGuildsListObj")) << "back to the ranking it came from";
}

TEST(RankingFileTest, AFileReadsWhateverItsCompressionAndIsWrittenAtTheFastest) {
    const std::string file = Downloads::CompressString("[]");
    EXPECT_EQ(Downloads::DecompressString(file), "[]");
    // The second byte of the zlib header tells the level: 01 is the fastest, 9C the default.
    EXPECT_EQ(Codec::ToHex(Codec::FromBase64(file).substr(0, 2)), "7801");
    const std::string rows = R"([{"userID":1,"RankID":1,"name":"Ada"}])";
    EXPECT_EQ(Downloads::DecompressString(Codec::ToBase64(Codec::Deflate(rows))), rows)
        << "as the resource host writes them, at the default level";
    EXPECT_ANY_THROW(Downloads::DecompressString("not base64 at all!"));
}

}  // namespace
}  // namespace Tolva
