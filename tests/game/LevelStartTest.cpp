// From the home screen into a level: the start window, its boosters, the stamina it costs.
#include "board/play/StageSwitcher.h"
#include "core/resources/ResManager.h"
#include "data/levels/GameMatchLevel.h"
#include "data/levels/MatchData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/StartupTables.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "tests/game/RoadTest.h"
#include "tests/support/StoryBoards.h"
#include "windows/dialogs/ToBuyTiLiWindow.h"

namespace Tolva {
namespace {

// Follows the way from the home screen to the board and checks what it costs at each stop: gold
// for boosters or a stamina refill, one booster and one stamina point for the start itself. Other
// tests stop on the way, by closing the start window, quitting the board or passing the level
// limit, and one loads a damaged board file. Amounts are read just before the tap that should
// change them.
constexpr int StartPlane = 900001;
constexpr int PlanePrice = 100;  // The shop's price for one.

using LevelStartTest = RoadTest;

TEST_F(LevelStartTest, AnEmptySlotBuysThreeAndAChosenBoosterIsSpentOnTheBoard) {
    Home(6);
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5"});
    EXPECT_EQ(TextOf("EnterMatchWindow.LevelLabel"), "Level 6");
    const int64_t gold = Player().Gold;

    // With no stock, a tap on the slot leads to the purchase window. Three come for 3 * 100 = 300
    // gold.
    Do({"tap EnterMatchWindow.BoosterSlot[0]/SelectPropBtn", "until TobuyGoodWindow 2", "tap TobuyGoodWindow.goldBtn",
        "wait 0.3"});
    EXPECT_FALSE(FindOpen("TobuyGoodWindow"));
    EXPECT_EQ(Player().CountOf(StartPlane), 3);
    EXPECT_EQ(Player().Gold, gold - 3 * PlanePrice);
    EXPECT_EQ(TextOf("EnterMatchWindow.BoosterSlot[0]/Count"), "3") << "the slot shows the new stock";

    // The same tap now finds stock and chooses the booster. Nothing is spent until the start,
    // which takes the count from 3 to 2.
    Do("tap EnterMatchWindow.BoosterSlot[0]/SelectPropBtn");
    const int stamina = Player().TiLi;
    Do({"tap EnterMatchWindow.PlayBtn", "wait 0.5"});
    ASSERT_TRUE(Board());
    EXPECT_FALSE(FindOpen("EnterMatchWindow"));
    EXPECT_EQ(Player().CountOf(StartPlane), 2) << "one is taken onto the board";
    EXPECT_EQ(Player().TiLi, stamina - 1);
}

TEST_F(LevelStartTest, ClosingTheStartWindowSpendsNothing) {
    Home(6);
    const int stamina = Player().TiLi;
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.CloseBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("EnterMatchWindow"));
    EXPECT_EQ(Player().TiLi, stamina);
    EXPECT_FALSE(Board());
}

TEST_F(LevelStartTest, WithoutStaminaStartOffersTheRefillForGold) {
    Home(6);
    Player().TiLi = 0;
    const int64_t gold = Player().Gold;
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "wait 0.3"});
    EXPECT_FALSE(Board());
    ASSERT_TRUE(FindOpen("ToBuyTiLiWindow"));
    Do("wait 0.5");
    Shot("road-stamina-refill");
    EXPECT_EQ(TextOf("ToBuyTiLiWindow.tiliLabel"), "0") << "the stamina alone";
    Player().TiLi = 2;
    // The field was changed behind the open window's back, so the label has to be refreshed by
    // hand before it can show 2.
    FindOpen<ToBuyTiLiWindow>()->RefreshWindow();
    EXPECT_EQ(TextOf("ToBuyTiLiWindow.tiliLabel"), "2");
    EXPECT_THAT(TextOf("ToBuyTiLiWindow.LastTimeLabel"), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
    Do({"tap ToBuyTiLiWindow.ToBuyBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("ToBuyTiLiWindow"));
    // The refill goes up to the maximum from whatever is left, here from 2, for a fixed 500 gold.
    EXPECT_EQ(Player().TiLi, Player().GetTiLiMax());
    EXPECT_EQ(Player().Gold, gold - 500);
    // The start window stayed open below the refill window, so play can be tapped again without
    // going home.
    Do({"tap EnterMatchWindow.PlayBtn", "wait 0.5"});
    EXPECT_TRUE(Board());
}

TEST_F(LevelStartTest, QuittingALevelGoesHomeWithoutAFailure) {
    Home(6);
    StartLevel();
    BoardSays(BoardEvent::Quit);
    Do({"tap BoxMessageWindow.CloseTwoBtn", "wait 0.5"});
    EXPECT_FALSE(Board());
    EXPECT_TRUE(FindOpen("GameMainUI"));
    // The key is missing altogether, whereas giving up after a failed board writes a count of 1 to
    // it.
    EXPECT_FALSE(Preferences::HasKey("LevelFail"));
}

TEST_F(LevelStartTest, ABoardFileThatCannotBeReadAddsNoGoals) {
    Do("until UserLogin");
    // The first story level of more than one board; its second board's file is damaged.
    int level = 1;
    RowPtr<GameMatchLevel> row;
    // The assignment in the condition ends the search at the first level without a row. After the
    // break, row and level both belong to the level found; if none is found, row is null and the
    // assertion below stops the test.
    for (; (row = Global::GetGameMatchLevelData(StoryLevels, level)); ++level) {
        if (row->LevelName.size() >= 2) break;
    }
    ASSERT_TRUE(row) << "a story level has two boards";
    // The bundle is copied and the damaged text, a string in place of the board list, goes into
    // the copy under the second board's name. The copy then takes the place of the loaded bundle
    // under the same key, before Home and the start window read any level from it.
    auto levels = std::make_shared<Bundle>(*Global::GameResManager->GetAssetBundle(LevelBundle));
    levels->Add(row->LevelName[1] + ".json", R"({"X": 9, "BoardListData": "damaged"})");
    Global::GameResManager->DelAssetBundle(LevelBundle);
    Global::GameResManager->AddAssetBundle(LevelBundle, levels);
    // Read from the changed bundle, which shows that the first board still loads and gives the
    // goal count to compare with.
    const std::optional<MatchData> first = Global::LoadMatchData(row->LevelName[0]);
    ASSERT_TRUE(first);

    Home(level);
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5"});
    EXPECT_EQ(TextOf("EnterMatchWindow.CollectItem[0]/label"),
              std::to_string(ParseInts(first->ClearData.MatchCollectCount).at(0)))
        << "the first board's goals alone";
    EXPECT_EQ(TextOf("EnterMatchWindow.BoosterSlot[0]/Count"), "+") << "the window is set up to its end";
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();

    // On the board, the damaged next board is told as a missing one is, and the first board plays.
    if (FindOpen("ActivityContinueSuccessWindow")) Do("tap ActivityContinueSuccessWindow.PlayBtn");
    Do({"tap EnterMatchWindow.PlayBtn", "wait 1"});
    ASSERT_TRUE(Board());
    EXPECT_TRUE(FindOpen("SuperBoxMessageWindow")) << "the configuration-error box";
    // The level is treated as having a single board, so there is no switch to the damaged one.
    EXPECT_FALSE(Board()->Stages().hasNextChildLevel);
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST_F(LevelStartTest, TheLevelLimitOfAReleasedBuildShowsABox) {
    options.game.mode = GameMode::FormalPack;
    Do("until UserLogin");
    // The limit can be read only after the tables are loaded, hence the wait for the title first.
    // With a limit of 50, for example, the test would stand on level 51.
    const std::optional<int> last = TryParseInt(Global::GetSystemParamsData("InitMaxLevel"));
    ASSERT_TRUE(last) << "the packer sets the last story level";
    Home(*last + 1);
    Do({"tap GameMainUI.GameBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("EnterMatchWindow"));
    EXPECT_TRUE(FindOpen("BoxMessageWindow"));
}

}  // namespace
}  // namespace Tolva
