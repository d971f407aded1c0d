// The game screen as a whole: leaving it, playing without the server, and a player who taps anything.
#include "core/Super.h"
#include "engine/storage/Preferences.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

using GameScreenTest = RoadTest;

// Drives the whole game with driver commands and then looks at what is left: global pointers,
// stored preferences, open windows, or the fault count in the driver's stats. Every test reaches
// the home screen through Home first, and those that need a board go on through StartLevel.
TEST_F(GameScreenTest, BackToTheTitleLeavesNoTimerOrHandlerBehind) {
    Home(6);
    Zone().GotoLoginScene();
    Do("until UserLogin 30");
    EXPECT_FALSE(PlayZone::GlobalPlayZone);
    EXPECT_FALSE(Super::ActivityManager) << "the event manager goes with the screen";
    // The record is deleted only once the screen is gone, so a late save shows as the key coming
    // back when the clock jumps ahead.
    Preferences::DeleteKey("AccountData");
    Do({"clock 7200", "wait 2"});
    EXPECT_FALSE(Preferences::HasKey("AccountData")) << "no stamina tick saved the record again";
}

TEST_F(GameScreenTest, WithoutTheServerARegisteredPlayerPlaysAndSaves) {
    Home(6);
    Game().StopServer();
    StartLevel();
    Board()->Raise(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 20, .Text = "0,40"});
    Do({"wait 1", "tap MatchGameClear.CloseBtn", "wait 3"});
    EXPECT_TRUE(FindOpen("GameMainUI"));
    EXPECT_THAT(Preferences::GetString("AccountData"), testing::HasSubstr("\"CurNumber\":7"));
}

TEST_F(GameScreenTest, RandomTapsOnTheHomeScreenAndItsWindowsFindNoFault) {
    Home(6);
    Do("monkey 150");
    EXPECT_EQ(Do("stats")["faults"].AsInt(), 0);
}

TEST_F(GameScreenTest, RandomPlayOnABoardFindsNoFault) {
    Home(7);
    StartLevel();
    Do("monkey 120");
    EXPECT_EQ(Do("stats")["faults"].AsInt(), 0);
}

}  // namespace
}  // namespace Tolva
