// What follows a board: the gold and the record of a clear, the way on to the next level, and continues.
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"
#include "board/goals/MoveBudget.h"
#include "board/play/LevelOutcome.h"
#include "core/audio/AudioSeWavManager.h"
#include "core/text/GoldText.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "game/controller/Prompts.h"
#include "game/level/MatchGameOver.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

using LevelResultsTest = RoadTest;

// Checks what the game makes of a board's result, mostly by raising Cleared or Failed on the board
// through BoardSays instead of playing to it. A Cleared event brings gold in GoodsID and a list of
// goods id and count pairs in Text, where id 0 is gold; a Failed event brings in GoodsID the
// number that sets the price of a continue. Tests of amounts read gold or stamina after
// StartLevel, so the cost of the start is already taken, and compare once the event has been
// handled.
TEST_F(LevelResultsTest, AClearPaysRecordsAndNextOpensTheFollowingLevelAfterTheCountUp) {
    Home(6);
    StartLevel();
    const int64_t gold = Player().Gold;
    const int stamina = Player().TiLi;
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 30, .Text = "0,50"});
    ASSERT_TRUE(FindOpen("MatchGameClear"));
    EXPECT_FALSE(FindOpen("GetGoodsWindow")) << "gold alone needs no reward popup";
    // Both sources of gold count: 30 from GoodsID and 50 from the pair "0,50", so 80 in all.
    EXPECT_EQ(Player().Gold, gold + 80);
    EXPECT_EQ(Player().CurNumber, 7);
    EXPECT_EQ(Player().TiLi, stamina + 1);
    // The clear window names the level that comes next, not level 6, which was just won.
    EXPECT_EQ(TextOf("MatchGameClear.LevelValue"), "Level 7");

    Do({"wait 1", "tap MatchGameClear.NextBtn", "wait 0.5"});
    EXPECT_FALSE(Board());
    EXPECT_TRUE(FindOpen("GameMainUI"));
    EXPECT_FALSE(FindOpen("EnterMatchWindow")) << "the gold is counted up first";
    Do("until EnterMatchWindow 6");
    EXPECT_EQ(TextOf("EnterMatchWindow.LevelLabel"), "Level 7");
    Do("wait 0.5");
    EXPECT_EQ(TextOf("MainTitleUI.GoldLabel"), FormatGold(Player().Gold)) << "the count-up ends on the balance";
}

// The board closes in the same step that the home starts counting the gold up, and must not lower the home's blocker.
TEST_F(LevelResultsTest, TheHomeTakesNoTapWhileTheGoldCountsUp) {
    Home(6);
    StartLevel();
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 30, .Text = "0,50"});
    Do({"wait 1", "tap MatchGameClear.NextBtn", "wait 0.5"});
    // WhyUnreachable tells what lies over a control, so looking for "BoxObj" proves that the
    // blocker stops the tap and not some other window. The controls come from both the home screen
    // and the title bar, since one left open would be enough to start something during the
    // count-up.
    for (const std::string_view control : {"GameMainUI.MenuBtn", "MainTitleUI.HeadIconBtn", "GameMainUI.GameBtn"}) {
        EXPECT_THAT(WhyUnreachable(*FindControl(control)), testing::HasSubstr("BoxObj")) << control;
    }
    Do("until EnterMatchWindow 6");
    // The start window being the last one open shows that nothing else was opened on top of it in
    // the meantime.
    EXPECT_EQ(OpenWindows().back(), "EnterMatchWindow");
    EXPECT_FALSE(FindOpen("MenuUIWindow"));
    EXPECT_EQ(WhyUnreachable(*FindControl("EnterMatchWindow.PlayBtn")), "") << "the blocker is down again";
}

TEST_F(LevelResultsTest, TheStaminaPointOfAClearNeverLowersStaminaAboveTheMaximum) {
    Home(6);
    StartLevel();
    // The maximum is 5 here, so 9 stands for stamina that goods gave. Adding the point and then
    // cutting to the maximum would turn 9 into 5; the right result leaves it at 9.
    Player().TiLi = 9;
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 0, .Text = "0,10"});
    EXPECT_EQ(Player().TiLi, 9);
}

TEST_F(LevelResultsTest, NextWorksAfterAClearThatPaidNothing) {
    Home(6);
    StartLevel();
    // With 0 in GoodsID and "0,0" in Text there is no gold to count up. The start window must
    // still open, so its opening cannot depend on a count-up that really runs.
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 0, .Text = "0,0"});
    Do({"wait 1", "tap MatchGameClear.NextBtn"});
    Do("until EnterMatchWindow 3");
}

TEST_F(LevelResultsTest, GoodsInTheRewardAreGrantedAndABadPieceOfItIsSkipped) {
    Home(6);
    StartLevel();
    const int64_t gold = Player().Gold;
    // Read as pairs, the text is 900001 twice, the unreadable "zero" with 5, and gold 50. Only the
    // middle pair is dropped, and the pairs after it keep their places: 30 + 50 gives the 80 gold
    // expected below.
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 30, .Text = "900001,2,zero,5,0,50"});
    EXPECT_TRUE(FindOpen("GetGoodsWindow"));
    EXPECT_EQ(Player().CountOf(900001), 2);
    EXPECT_EQ(Player().Gold, gold + 80);
    EXPECT_EQ(Player().CurNumber, 7) << "the clear is recorded all the same";
    // Sets the fault count back, so that nothing the unreadable pair reported is carried past this
    // point.
    Faults::Reset();
}

TEST_F(LevelResultsTest, EachResultPlaysItsSoundOnce) {
    Home(6);
    StartLevel();
    // Counts how often a sound stands in the audio history. Comparing with exactly 1 catches a
    // result that stays silent as well as one that plays twice.
    const auto played = [](std::string_view sound) { return std::ranges::count(Audio::History(), sound); };
    Audio::ClearHistory();
    // Without moves left the board comes to its failure by itself. No event is raised by hand
    // here, so the sound is tested on the way that real play takes.
    Board()->Moves().SetCurSteps(0);
    Do("until MatchGameOver 5");
    EXPECT_EQ(played("level_failed"), 1);
    Do({"tap MatchGameOver.ReviveBtn", "wait 0.3"});

    Audio::ClearHistory();
    // Every goal counter at zero lets the board find its own win. Skip is called only after the
    // outcome has turned to Won, and the wait for the clear window follows it.
    for (const auto& [goal, counter] : Board()->Goals().ColDict) counter->SetNum(0);
    ASSERT_TRUE(Game().RunUntil([&] { return Board()->Outcome().Result == LevelResult::Won; }, 5));
    Board()->Outcome().Skip();
    Do("until MatchGameClear 5");
    EXPECT_EQ(played("level_completed"), 1);
}

// Unlike the board's effects, which overlap, a result's sound takes the effect source over and cuts what still sounds.
TEST_F(LevelResultsTest, EachResultSoundTakesTheEffectSourceOver) {
    Home(6);
    StartLevel();
    // One source is fetched before either result and used for both checks, so the second sound is
    // proved to replace the first in the same place.
    const Ref<AudioSource> effects = AudioSeWavManager::Instance->GetNode().GetComponent<AudioSource>();
    BoardSays(BoardEvent::Failed, {.IDType = 1, .GoodsID = 0});
    Do("wait 0.3");
    EXPECT_TRUE(effects->Holds("level_failed"));
    EXPECT_FALSE(effects->loop);
    // Giving up leads back to the home screen, which StartLevel needs for its first tap.
    Do({"tap MatchGameOver.ResetBtn", "wait 0.5"});

    StartLevel();
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 0, .Text = "0,0"});
    Do("wait 0.3");
    EXPECT_TRUE(effects->Holds("level_completed"));
}

// The driver's tap refuses a control that something lies over, so each tap proves that its window is on top.
TEST_F(LevelResultsTest, ThePopupsThatTheResultWindowsOpenAnswerTapsOverThem) {
    Home(6);
    StartLevel();
    // The reward popup of a clear is opened before the clear window, and goes over it all the same.
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 30, .Text = "900001,2,0,50"});
    Do("wait 1");
    Shot("road-clear-reward");
    Do({"tap GetGoodsWindow.CloseBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("GetGoodsWindow"));
    Do({"tap MatchGameClear.CloseBtn", "wait 0.5"});
    ASSERT_FALSE(Board());
    Do("wait 3");  // The home takes taps again once the gold is counted up.

    // A continue without the gold for it opens the shop over the board and the out-of-moves window.
    StartLevel();
    // An empty purse makes even the cheapest continue, at 900, too dear.
    Player().Gold = 0;
    BoardSays(BoardEvent::Failed, {.IDType = 1, .GoodsID = 0});
    Do({"wait 0.5", "tap MatchGameOver.ReviveBtn", "wait 1"});
    ASSERT_TRUE(FindOpen("ShopUIWindow"));
    Shot("road-shop-over-a-board");
    Do({"tap OtherTitleUI.CloseBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("ShopUIWindow"));
    Do({"tap MatchGameOver.ResetBtn", "wait 0.5"});
    EXPECT_FALSE(Board());
}

TEST_F(LevelResultsTest, ContinuesCostMoreEachTimeAndGivingUpCountsAFailure) {
    Home(6);
    StartLevel();
    const int64_t gold = Player().Gold;
    // The price follows GoodsID of the event: 0 gives 900 here, and 2 gives 2900 further down.
    BoardSays(BoardEvent::Failed, {.IDType = 1, .GoodsID = 0});
    ASSERT_TRUE(FindOpen("MatchGameOver"));
    Do("wait 0.5");
    Shot("road-out-of-moves");
    EXPECT_EQ(TextOf("MatchGameOver.ReviceGoldLabel"), "900");
    Do({"tap MatchGameOver.ReviveBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("MatchGameOver"));
    EXPECT_EQ(Player().Gold, gold - 900);
    ASSERT_TRUE(Board()) << "play goes on";

    // The event says 2 although only one continue was bought, so the price comes from the event
    // and not from what was paid before. The test needs a starting balance of at least 900 but
    // below 3800, so that the first continue can be paid and this one cannot.
    BoardSays(BoardEvent::Failed, {.IDType = 1, .GoodsID = 2});
    EXPECT_EQ(TextOf("MatchGameOver.ReviceGoldLabel"), "2900");
    Do({"tap MatchGameOver.ReviveBtn", "wait 0.3"});
    EXPECT_TRUE(FindOpen("MatchGameOver")) << "too dear: the window stays";
    EXPECT_TRUE(FindOpen("ShopUIWindow")) << "and the shop opens over it";
    EXPECT_EQ(Player().Gold, gold - 900);

    Do({"tap OtherTitleUI.CloseBtn", "wait 0.3", "tap MatchGameOver.ResetBtn", "wait 0.5"});
    EXPECT_FALSE(Board());
    EXPECT_TRUE(FindOpen("GameMainUI"));
    // Two Failed events were raised, but the count is 1: running out of moves is not yet a
    // failure, only giving up is.
    EXPECT_THAT(Preferences::GetString("LevelFail"), testing::HasSubstr("\"LevelFailCount\":1"));
    EXPECT_EQ(TextOf("MainTitleUI.GoldLabel"), FormatGold(Player().Gold)) << "the bar shows what the continue cost";
    Faults::Reset();
}

// From the second continue on, the bonus bombs that come with it stand in the gap between "+5" and its word, on the
// row's middle.
TEST_F(LevelResultsTest, TheBonusIconsOfAContinueFillTheGapInTheExtraMovesRow) {
    Home(6);
    StartLevel();
    BoardSays(BoardEvent::Failed, {.IDType = 1, .GoodsID = 1});
    ASSERT_TRUE(FindOpen("MatchGameOver"));
    // The same open window is set up again for each number, so icons must also appear correctly
    // over the state that the pass before left behind.
    for (const int continues : {1, 2, 3}) {
        FindOpen<MatchGameOver>()->InitGameOverWindow(EnterUIMatchType::Plot, continues);
        Do("wait 0.5");
        Shot(fmt::format("out-of-moves-{}", continues));
        // The gap runs from the right edge of the number to the left edge of the word. Both are
        // measured anew in each pass, because the row may be laid out differently for another
        // number of icons.
        const Rect number = WindowRect(*FindControl("MatchGameOver.ReviveLabelValue"));
        const Rect word = WindowRect(*FindControl("MatchGameOver.RightReviveLabel"));
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            const std::string icon = fmt::format("MatchGameOver.BonusIcon[{}]", i);
            if (!IsShown(icon)) continue;
            ++shown;
            const Rect at = WindowRect(*FindControl(icon));
            EXPECT_GE(at.min.x, number.max.x) << icon << " after " << continues << " continues";
            EXPECT_LE(at.max.x, word.min.x) << icon << " after " << continues << " continues";
            // The middle of the word has to fall between the icon's top and bottom, which allows
            // icons taller than the text.
            EXPECT_TRUE(at.min.y < word.Center().y && word.Center().y < at.max.y) << icon << ": on the row";
        }
        // One, two or three icons for as many continues; an icon that is not shown is skipped
        // above and does not count.
        EXPECT_EQ(shown, continues);
    }
}

TEST_F(LevelResultsTest, TheFirstLevelOffersNoContinue) {
    Home(1);
    // StartLevel cannot be used for level 1, whose home screen is NewGameMainUI with a play button
    // of its own.
    Do({"tap NewGameMainUI.PlayBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "wait 0.5"});
    ASSERT_TRUE(Board());
    EXPECT_EQ(Player().TiLi, Player().GetTiLiMax()) << "the first level is free";
    BoardSays(BoardEvent::Failed, {.IDType = 1, .GoodsID = 0});
    EXPECT_FALSE(IsShown("MatchGameOver.ReviveBtn"));
    Do({"key Escape", "wait 0.3"});
    EXPECT_TRUE(FindOpen("MatchGameOver")) << "the back key does not choose for the player";
}

TEST_F(LevelResultsTest, ClearingTheFirstLevelLeadsToTheHomeAndTheNaming) {
    Home(1);
    Do({"tap NewGameMainUI.PlayBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "wait 0.5"});
    BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 10, .Text = "0,15"});
    Do({"wait 1", "tap MatchGameClear.CloseBtn", "wait 0.5"});
    EXPECT_TRUE(FindOpen("GameMainUI"));
    EXPECT_FALSE(FindOpen("NewGameMainUI"));
    ASSERT_TRUE(FindOpen("NewChangerNameWindow")) << "a player without an id is asked for a name";
    Do({"tap NewChangerNameWindow.changeInputLabel", "type Mira", "tap NewChangerNameWindow.CloseBtn", "wait 1"});
    EXPECT_FALSE(FindOpen("NewChangerNameWindow"));
    EXPECT_EQ(Player().RoleName, "Mira");
    EXPECT_NE(Player().UserID, 0);
    // The id is stored apart from the player in memory, as plain decimal text.
    EXPECT_EQ(Preferences::GetString("AccountUserID"), std::to_string(Player().UserID));

    // Remembered before the restart, so that the title's line is compared with the id given in the
    // first run and not with whatever was loaded afterwards.
    const int64_t user = Player().UserID;
    Game().Restart();
    Do("until UserLogin");
    EXPECT_EQ(TextOf("UserLogin.idTxt"), "ID:EN_" + std::to_string(user));
    Do({"tap UserLogin.NextBtn", "until GameMainUI"});
    // The clear of level 1 outlived the restart, and so did the name: the naming window stays
    // away.
    EXPECT_EQ(Player().CurNumber, 2);
    EXPECT_FALSE(FindOpen("NewChangerNameWindow"));
}

}  // namespace
}  // namespace Tolva
