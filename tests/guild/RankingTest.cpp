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

// A tap near any edge of the guild list opens the popup near the finger and wholly on the screen, clear of the tab
// bar, with both of its buttons within reach, whatever the window's shape.
class RankingPopupTest : public RankingTest, public testing::WithParamInterface<Vec2i> {
protected:
    RankingPopupTest() { options.game.windowSize = GetParam(); }
};

TEST_P(RankingPopupTest, StaysOnTheScreenNearTheFinger) {
    Home(25);
    Do({"tap GameMainUI.RankBtn", "wait 1.5", "tap GameMainUI.RankGuildBtn", "wait 1.5"});
    const Rect list = WindowRect(*FindControl("GameMainUI.RankGuildLoopScrollView"));
    const float tabBarTop = WindowRect(*FindControl("GameMainUI.RankBtn")).min.y;
    // The rows in view, cut to the list.
    std::vector<Rect> rows;
    for (size_t i = 0; i < RankTab::PoolRows; ++i) {
        const std::string row = fmt::format("GameMainUI.RankGuildMiniPrefab[{}]/OnClickBtn", i);
        if (!IsShown(row)) continue;
        const Rect seen = WindowRect(*FindControl(row)).Intersection(list);
        if (seen.Size().y > 30) rows.push_back(seen);
    }
    ASSERT_GE(rows.size(), 2u);
    std::ranges::sort(rows, {}, [](const Rect& row) { return row.min.y; });
    const Vec2 window(GetParam());
    for (const Vec2& finger :
         {Vec2(rows.back().max.x - 8, rows.back().Center().y), Vec2(rows.front().max.x - 8, rows.front().Center().y),
          Vec2(rows.back().min.x + 8, rows.back().Center().y)}) {
        Game().Click(finger);
        Do("wait 0.2");
        ASSERT_TRUE(IsShown("GameMainUI.OnClickRankGuildPrefab"));
        const Rect popup = WindowRect(*FindControl("GameMainUI.OnClickRankGuildPrefab"));
        const std::string at =
            fmt::format("tapped at {},{} in a window of {}x{}", finger.x, finger.y, window.x, window.y);
        EXPECT_GE(popup.min.x, 0) << at;
        EXPECT_LE(popup.max.x, window.x) << at;
        EXPECT_GE(popup.min.y, 0) << at;
        EXPECT_LE(popup.max.y, tabBarTop) << at << ": clear of the tab bar";
        EXPECT_LT(glm::distance(popup.Center(), finger), glm::length(popup.Size())) << at << ": near the finger";
        for (const char* button : {"GameMainUI.OnClickSelectGuildBtbn", "GameMainUI.OnClickSelectGuildCloseBtbn"}) {
            EXPECT_EQ(WhyUnreachable(*FindControl(button)), "") << button << ", " << at;
        }
        // The next tap comes once the closed popup has let go of taps, as a person's does.
        Do({"tap GameMainUI.OnClickSelectGuildCloseBtbn", "wait 0.4"});
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, RankingPopupTest,
                         testing::Values(Vec2i(540, 960), Vec2i(720, 960), Vec2i(1080, 1920)));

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
