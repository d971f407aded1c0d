// The four boosters under the board: what a tap on each does with the player's stock.
#include "board/BoardEvent.h"
#include "board/model/BoardStage.h"
#include "board/screen/BoosterBar.h"
#include "core/GData.h"
#include "core/Global.h"
#include "data/player/RoleData.h"
#include "tests/board/BoardFixture.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

// Thirty reds are out of reach, since RedLineBoard draws three and the refill colours hold no red.
// A line made here cannot win the level.
constexpr std::string_view Header = "moves 10\ngoals red:30\ncolours y g b\nfill none";

class BoosterBarTest : public BoardFixture {
protected:
    // A registered player who owns `count` of each booster.
    void Stock(int count) {
        // Stock comes before Open in these tests. The player record is read on the next line, so
        // it has to exist by then.
        Do("home 6");
        std::vector<GoodsData> goods = Global::Data->roleData->GetGoodsList();
        // The entries are added to a copy of the list, which is then set back whole, so goods the
        // player already had stay. A count of 0 still adds an entry, one with nothing in stock.
        for (const int id : BoosterBar::Goods) goods.push_back({.GoodsID = id, .number = count});
        Global::Data->roleData->SetGoodsList(goods);
    }
};

TEST_F(BoosterBarTest, AHammerTapSpendsOneAndBreaksThePieceUnderIt) {
    Stock(1);
    Open(Header, RedLineBoard);
    Do("tap MatchManager.PropItem1");
    ASSERT_EQ(Board()->Flow.CurUserType, BoosterSlot::Hammer);
    // Choosing the hammer spends nothing yet, so the panel still shows 1.
    EXPECT_EQ(TextOf("MatchManager.PropDetail00Num"), "1") << "the panel tells what the hammer does, and the stock";
    EXPECT_THAT(TextOf("MatchManager.PropDetail00Text"), testing::HasSubstr("Hammer"));
    Shot("booster-mask");
    // The poke on the board is what uses the hammer: the stock goes from 1 to 0, the choice
    // returns to None and the moves stay at 10.
    Do("poke 0 3");
    EXPECT_EQ(Board()->Flow.CurUserType, BoosterSlot::None) << "the mask closes";
    EXPECT_FALSE(IsShown("MatchManager.PropDetailRoot"));
    EXPECT_EQ(BoosterBar::Stock(BoosterGoods::Hammer), 0);
    EXPECT_EQ(Do("board")["moves"].AsInt(), 10) << "a booster is no move";
}

TEST_F(BoosterBarTest, ChoosingABoosterPutsTheSideMenuAway) {
    Stock(1);
    Open(Header, RedLineBoard);
    Do("tap MatchManager.MenuBtn");
    // The menu must really be open here, or finding it hidden after the booster tap would prove
    // nothing.
    ASSERT_TRUE(IsShown("MatchManager.MenuSideObj"));
    Do("tap MatchManager.PropItem2");
    ASSERT_EQ(Board()->Flow.CurUserType, BoosterSlot::RowMissile);
    EXPECT_FALSE(IsShown("MatchManager.MenuSideObj")) << "the panel stands alone";
    // A tap on the mask gives the choice up, and the menu must not come back with it.
    Do("tap MatchManager.MaskBtn");
    EXPECT_EQ(Board()->Flow.CurUserType, BoosterSlot::None);
    EXPECT_FALSE(IsShown("MatchManager.MenuSideObj")) << "and the menu stays put away";
}

TEST_F(BoosterBarTest, ABoosterWithoutStockAsksForOneInstead) {
    Stock(0);
    Open(Header, RedLineBoard);
    std::vector<int> wanted;
    Board()->DPSelectedItem = [&](Ref<Object>, const DPSelectedItemEventArgs& args) {
        // The board reports its different events through this one handler, told apart by ID, so
        // the others are left out.
        if (args.ID == static_cast<int>(BoardEvent::BoosterWanted)) wanted.push_back(args.GoodsID);
    };
    Do("tap MatchManager.PropItem3");
    // Matching the whole list also checks that one tap asks once.
    EXPECT_THAT(wanted, testing::ElementsAre(BoosterGoods::ColumnStrike));
    EXPECT_EQ(Board()->Flow.CurUserType, BoosterSlot::None);
    // With nothing in stock the count reads as a plus sign, not as 0.
    EXPECT_EQ(TextOf("MatchManager.PropItem3Count"), "+");
}

TEST_F(BoosterBarTest, TheReshuffleSpendsNothingOnceTheLevelIsDecided) {
    Stock(1);
    Open(Header, RedLineBoard);
    Do("tap MatchManager.PropItem4");
    // Set between the choice and the confirming tap, so that the tap meets a decided level with
    // the reshuffle already chosen.
    Board()->Flow.gameOver = true;
    // The second of waiting gives a late spend time to show.
    Do({"tap MatchManager.PropBoard", "wait 1"});
    EXPECT_EQ(BoosterBar::Stock(BoosterGoods::Reshuffle), 1);
}

// With the reshuffle chosen, its confirm button stands clear of the panel that says what it does, and of the bar.
struct Shape {
    Vec2i window;
    AppLanguages edition;
};

class ReshuffleConfirmTest : public BoosterBarTest, public testing::WithParamInterface<Shape> {
protected:
    // The window and edition are set in the constructor, ahead of the first command in the test
    // body.
    ReshuffleConfirmTest() {
        options.game.windowSize = GetParam().window;
        options.game.edition = GetParam().edition;
    }
};

TEST_P(ReshuffleConfirmTest, CoversNeitherItsPanelNorTheBar) {
    Stock(1);
    Open(Header, RedLineBoard);
    Do("tap MatchManager.PropItem4");
    ASSERT_EQ(Board()->Flow.CurUserType, BoosterSlot::Reshuffle);
    const auto [window, edition] = GetParam();
    Shot(fmt::format("reshuffle-{}x{}-{}", window.x, window.y, edition == AppLanguages::EN ? "en" : "jp"));
    const Rect confirm = WindowRect(*FindControl("MatchManager.PropBoard"));
    EXPECT_EQ(WhyUnreachable(*FindControl("MatchManager.PropBoard")), "");
    // The first and last boosters stand for the two ends of the bar.
    for (const char* other : {"MatchManager.PropDetail11", "MatchManager.PropItem1", "MatchManager.PropItem4"}) {
        EXPECT_FALSE(confirm.Overlaps(WindowRect(*FindControl(other)))) << other;
    }
    // The tap comes last because it uses the reshuffle up, and the places of the controls must be
    // measured while it is still chosen.
    Do({"tap MatchManager.PropBoard", "wait 2"});
    EXPECT_EQ(BoosterBar::Stock(BoosterGoods::Reshuffle), 0) << "and it still confirms";
}

// 540 by 960 and 1080 by 1920 have the same 9:16 shape at two sizes, while 720 by 960 is the wider
// 3:4.
INSTANTIATE_TEST_SUITE_P(Shapes, ReshuffleConfirmTest,
                         testing::Values(Shape{{540, 960}, AppLanguages::EN}, Shape{{540, 960}, AppLanguages::JP},
                                         Shape{{720, 960}, AppLanguages::EN}, Shape{{720, 960}, AppLanguages::JP},
                                         Shape{{1080, 1920}, AppLanguages::EN}));

}  // namespace
}  // namespace Tolva
