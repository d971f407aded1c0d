// The end of the story: clearing the last level counts as any clear, and asking for the next one shows the box
// that says there is no more for now, in a build for testing and in a released one.
#include "data/tables/SystemParams.h"
#include "engine/base/Strings.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

class LastLevelTest : public RoadTest, public testing::WithParamInterface<GameMode> {
protected:
    LastLevelTest() { options.game.mode = GetParam(); }
    int LastLevel() {
        Do("until UserLogin");
        return TryParseInt(Global::GetSystemParamsData("InitMaxLevel")).value_or(0);
    }
};

TEST_P(LastLevelTest, ClearingItEndsInTheBox) {
    const int last = LastLevel();
    ASSERT_GT(last, 12) << "the packer sets the last story level";
    Home(last);
    StartLevel();
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 0, .Text = "0,20"});
    ASSERT_TRUE(FindOpen("MatchGameClear"));
    EXPECT_EQ(Player().CurNumber, last + 1);
    Do({"wait 1", "tap MatchGameClear.NextBtn", "wait 6"});
    EXPECT_FALSE(Board());
    EXPECT_FALSE(FindOpen("EnterMatchWindow"));
    EXPECT_TRUE(FindOpen("BoxMessageWindow"));
    EXPECT_TRUE(FindOpen("GameMainUI"));
}

INSTANTIATE_TEST_SUITE_P(Modes, LastLevelTest, testing::Values(GameMode::Local, GameMode::FormalPack),
                         [](const auto& info) { return info.param == GameMode::Local ? "Local" : "Released"; });

}  // namespace
}  // namespace Tolva
