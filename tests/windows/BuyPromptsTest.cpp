// The gold-priced buy prompt and the popup of a granted reward text with its cards apart.
#include "board/model/BoardStage.h"
#include "board/screen/BoosterBar.h"
#include "core/text/GoldText.h"
#include "engine/base/Log.h"
#include "engine/widgets/Sprite.h"
#include "game/controller/BuyRouter.h"
#include "game/controller/Prompts.h"
#include "tests/game/RoadTest.h"

namespace Tolva {

namespace {

// PlanePrice has to match the gold price stored in shop row 1, because the expected total of three
// planes is written out below as 300.
constexpr int PlaneRow = 1, PlanePrice = 100;  // The shop row of the start plane.
constexpr int Hammer = 900004, RowMissile = 900005, Nilo = 300002;

using BuyPromptsTest = RoadTest;

TEST_F(BuyPromptsTest, TheBuyPromptShowsTheTotalInRedOnlyWhenTheGoldFallsShortAndThePlayersGoldBesideIt) {
    Home(6);
    constexpr int Count = 3, Total = Count * PlanePrice;
    // Exactly 300 is still enough and keeps the plain label, 299 is the first amount that turns it
    // red, and 1234567 puts a large balance through FormatGold.
    for (const int64_t gold : {int64_t{Total}, int64_t{Total - 1}, int64_t{1234567}}) {
        SCOPED_TRACE(gold);
        Player().Gold = gold;
        Zone().buying.OpenTobuyGoodWindow(PlaneRow, Count);
        Do("wait 0.3");
        const bool short_ = gold < Total;
        EXPECT_EQ(IsShown("TobuyGoodWindow.goldLabel"), !short_);
        EXPECT_EQ(IsShown("TobuyGoodWindow.redGoldLabel"), short_);
        EXPECT_EQ(TextOf(short_ ? "TobuyGoodWindow.redGoldLabel" : "TobuyGoodWindow.goldLabel"), "300");
        // Two controls differ only in the case of one letter: goldLabel is the total to pay, while
        // goldlabel holds the player's balance, the same text as userGoldLabel.
        EXPECT_EQ(TextOf("TobuyGoodWindow.goldlabel"), FormatGold(gold));
        EXPECT_EQ(TextOf("TobuyGoodWindow.userGoldLabel"), FormatGold(gold));
        EXPECT_EQ(TextOf("TobuyGoodWindow.GoodValueLabel"), "3");
        Do({"tap TobuyGoodWindow.CloseBtn1", "wait 0.3"});
    }
}

// Buy closes the board's prompt and readies the hammer; the second tap of a double tap on Buy must not spend it on the
// cell under the button.
TEST_F(BuyPromptsTest, DoubleTappingBuyOnTheBoardsPromptSpendsNothingOnTheBoard) {
    Home(6);
    StartLevel();
    // An empty stock makes the tap on the booster open the prompt, and lets the stock above zero
    // at the end prove that the first click bought something.
    ASSERT_EQ(BoosterBar::Stock(BoosterGoods::Hammer), 0);
    Do({"tap MatchManager.PropItem1", "wait 0.5"});
    // The point is taken while the prompt is open and is clicked as bare coordinates, since by the
    // second click the button may be gone and the cell beneath it would take the tap.
    const Vec2 buy = WindowRect(*FindControl("TobuyGoodWindow.goldBtn")).Center();
    const BoardStage& stage = Board()->Stage();
    const Vec2 corner = WorldToWindow(stage.WorldPosition({0, 0})),
               far = WorldToWindow(stage.WorldPosition({stage.Columns() - 1, stage.Rows() - 1}));
    // The two corner cells may come in either order on each axis of the window, so min and max
    // build a proper rectangle. If Buy lay outside it, the second click could not hit the board
    // and the test would prove nothing.
    ASSERT_TRUE(Rect(glm::min(corner, far), glm::max(corner, far)).Contains(buy)) << "the prompt lies over the board";
    const Json pieces = Do("board")["main"];
    Game().Click(buy);
    Game().Wait(0.15f);
    Game().Click(buy);
    Do("wait 1");
    EXPECT_FALSE(FindOpen("TobuyGoodWindow"));
    EXPECT_EQ(Board()->Flow.CurUserType, BoosterSlot::Hammer) << "the hammer waits for a cell of the player's choice";
    EXPECT_GT(BoosterBar::Stock(BoosterGoods::Hammer), 0);
    EXPECT_EQ(Do("board")["main"].ToString(), pieces.ToString());
}

TEST_F(BuyPromptsTest, AGrantStopsAtThePairItCannotReadAndKeepsWhatCameBefore) {
    Home(12);
    std::vector<std::string> errors;
    // The listener writes into a local vector by reference, so it must be removed before that
    // vector goes out of scope. It stays on through the wait to catch what opening the window
    // logs.
    const int listener = Log::AddListener([&errors](std::string_view line, LogKind kind) {
        if (kind == LogKind::Error) errors.emplace_back(line);
    });
    const int hammers = Player().CountOf(Hammer), missiles = Player().CountOf(RowMissile);
    // In pairs this reads 900004,2, then an empty pair, then 300002,1, then two,1, then 900005,1.
    // The empty pair is passed over, the card goes to a cell of its own, and reading ends at
    // two,1, so the missile is neither shown nor granted.
    Zone().prompts.OpenToGetCardWindow(fmt::format("{},2,,,{},1,two,1,{},1", Hammer, Nilo, RowMissile), true);
    Do("wait 0.3");
    Log::RemoveListener(listener);
    EXPECT_EQ(TextOf("ToGetCardWindow.GoodsCell[0]/count"), "2");
    EXPECT_FALSE(IsShown("ToGetCardWindow.GoodsCell[1]")) << "nothing after the unreadable pair";
    ASSERT_TRUE(IsShown("ToGetCardWindow.CardCell[0]"));
    EXPECT_EQ(FindControl("ToGetCardWindow.CardCell[0]")->GetComponent<Sprite>()->GetSpriteName(), "head_nilo");
    EXPECT_EQ(Player().CountOf(Hammer), hammers + 2) << "what was shown is granted";
    EXPECT_EQ(Player().CountOf(RowMissile), missiles);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("two,1")));
}

}  // namespace
}  // namespace Tolva
