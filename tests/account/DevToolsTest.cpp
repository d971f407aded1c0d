// The developer tools: the console, the keys and the panel, and that the formal build has none of them.
#include "core/Global.h"
#include "core/text/Languages.h"
#include "core/time/GameClock.h"
#include "data/tables/Cards.h"
#include "data/tables/Help.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "features/events/ActivityMnager.h"
#include "tests/account/AccountTest.h"
#include "windows/devtools/Console.h"
#include "windows/devtools/GameToolWindow.h"
#include "windows/devtools/TestCode.h"

namespace Tolva {
namespace {

TEST(LevelInputTest, OnlyAWholeNumberIsALevel) {
    // The whole text has to be a number of at least 1. A valid start as in "12a" does not count,
    // nor does a number behind a space.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"12", 12},
        {"1", 1},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
        {"-3", std::nullopt},
        {"0", std::nullopt},
        {" 12", std::nullopt},
    };
    for (const auto& [text, level] : cases) EXPECT_EQ(GameToolWindow::ParseLevel(text), level) << text;
}

class DevToolsTest : public AccountTest {
protected:
    // A test that needs another mode sets it before it calls Home, as the formal build's test
    // does.
    void SetUp() override { options.game.mode = GameMode::Local; }
    Console& TheConsole() { return *Console::instance; }
    // Whether the console heard a line that begins so since it was last cleared.
    bool Heard(std::string_view start) {
        // Only the start is compared, so a line is found whatever data follows it. The console
        // drops its entries when it passes a hundred, so clear it shortly before the action under
        // test.
        return std::ranges::any_of(TheConsole().entries, [&](const Console::ConsoleMessage& entry) {
            return entry.message.starts_with(start);
        });
    }
    // Pages through a help window that a page shows on its first visit, and closes it.
    void CloseHelp() {
        // NextBtn shows on the last page only, so its absence means there is a page to turn. The
        // limit of five keeps a window that never gets there from looping forever.
        for (int page = 0; page < 5 && FindOpen("HelpUIWindow") && !IsShown("HelpUIWindow.NextBtn"); ++page)
            Do({"tap HelpUIWindow.RightBtn", "wait 0.3"});
        if (FindOpen("HelpUIWindow")) Do({"tap HelpUIWindow.NextBtn", "wait 0.5"});
    }
    // Both must equal the start of the logged text exactly, as Heard compares them character by
    // character.
    static constexpr std::string_view CloudSaved = "云存档保存数据:";
    static constexpr std::string_view DateLine = "当前本地日期为:";
};

TEST_F(DevToolsTest, TheConsoleHearsTheLogBesideTheGameAndDropsAHundredAtOnce) {
    Home(12);
    ASSERT_TRUE(Console::instance);
    // Lines logged while the game started would otherwise count towards the hundred.
    TheConsole().entries.clear();
    for (int i = 0; i < 100; ++i) Log::Info(fmt::format("line {}", i));
    EXPECT_EQ(TheConsole().entries.size(), 100u);
    // The hundredth entry still fits. The next one empties the list before it is added, so it
    // stands alone at index 0.
    Log::Warning("the hundred and first");
    ASSERT_EQ(TheConsole().entries.size(), 1u);
    EXPECT_EQ(TheConsole().entries[0].message, "the hundred and first");
    EXPECT_EQ(TheConsole().entries[0].type, LogKind::Warning);
}

TEST_F(DevToolsTest, CollapseHidesOnlyRepeatsInARow) {
    Home(12);
    Console& console = TheConsole();
    console.entries.clear();
    // The three equal lines in a row show as one, then "other", then the last "same", which has no
    // equal line right before it: three in all. Turning collapse off brings back all five, so it
    // filters the view and deletes nothing.
    for (const char* line : {"same", "same", "same", "other", "same"}) console.HandleLog(line, "", LogKind::Info);
    console.collapse = true;
    EXPECT_EQ(console.ShownEntries().size(), 3u);
    console.collapse = false;
    EXPECT_EQ(console.ShownEntries().size(), 5u);
}

TEST_F(DevToolsTest, TheConsolesButtonsExplainThemselvesUnderThePointerAndWork) {
    Home(12);
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3", "tap GameToolWindow.DebugBtn", "wait 0.3"});
    ASSERT_TRUE(TheConsole().show);
    Node& tools = TheConsole().GetNode();
    // Finds an active label by its exact text and returns its node, or null. Tooltips and the
    // buttons' captions are both looked up this way.
    const auto shown = [&](std::string_view text) -> Ref<Node> {
        for (const Ref<Label>& label : tools.GetComponentsInChildren<Label>())
            if (label->GetNode().IsActiveInHierarchy() && label->GetText() == text) return label->GetNode();
        return nullptr;
    };
    // Rests the pointer on the middle of the label's parent, waits for the tooltip and returns the
    // point for a later click. It throws because the ASSERT macros cannot be used in a function
    // that returns a value.
    const auto rest = [&](std::string_view text) {
        const Ref<Node> label = shown(text);
        if (!label) throw std::runtime_error(fmt::format("no control {}", text));
        const Rect rect = WindowRect(*label->GetParent());
        Game().MoveTo((rect.min + rect.max) / 2.0f);
        Do("wait 0.1");
        return (rect.min + rect.max) / 2.0f;
    };
    // Checked before the pointer moves, so that the tooltip seen next must come from resting on
    // the button.
    EXPECT_FALSE(shown("Clear the contents of the console."));
    const Vec2 clear = rest("Clear");
    EXPECT_TRUE(shown("Clear the contents of the console."));
    EXPECT_FALSE(shown("Hide repeated messages."));
    Shot("console-tooltip");
    // With a line surely in the list, an empty list afterwards proves that the click worked.
    Log::Info("a line to clear");
    Game().Click(clear);
    Do("wait 0.1");
    EXPECT_TRUE(TheConsole().entries.empty());

    const Vec2 collapse = rest("[ ] Collapse");
    EXPECT_TRUE(shown("Hide repeated messages."));
    EXPECT_FALSE(shown("Clear the contents of the console."));
    Game().Click(collapse);
    Do("wait 0.1");
    EXPECT_TRUE(TheConsole().collapse);
}

TEST_F(DevToolsTest, ThePanelTogglesTheConsoleAndShowsBoardToolsOnlyOnABoard) {
    Home(12);
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3"});
    EXPECT_TRUE(IsShown("GameToolWindow.AddDayBtn"));
    EXPECT_FALSE(IsShown("GameToolWindow.StepBtn"));
    EXPECT_FALSE(IsShown("GameToolWindow.Bomb20004_20004"));
    // The same button works both ways: the first tap shows the console and puts the panel aside,
    // the later one hides the console and leaves the panel open.
    Do({"tap GameToolWindow.DebugBtn", "wait 0.3"});
    EXPECT_TRUE(TheConsole().show);
    EXPECT_FALSE(IsShown("GameToolWindow.ToolObj")) << "the panel steps aside for the console";
    Shot("dev-console-shown");
    // The console lies under the panel, so the panel's own toggle can always hide it again.
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3"});
    Shot("dev-panel-over-console");
    Do({"tap GameToolWindow.DebugBtn", "wait 0.3"});
    EXPECT_FALSE(TheConsole().show);
    EXPECT_TRUE(IsShown("GameToolWindow.ToolObj"));
    Do({"tap GameToolWindow.InputLevel", "type x2", "key return", "tap GameToolWindow.EnterLevelBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen("EnterMatchWindow")) << "a level that is no number goes nowhere";
    // The field is emptied so that the 7 typed next stands alone and not behind the rejected "x2".
    FindControl("GameToolWindow.InputLevel")->GetComponent<TextInput>()->SetValue("");
    // From here on, a cloud save in the console can only come from the jump.
    TheConsole().entries.clear();
    Do({"tap GameToolWindow.InputLevel", "type 7", "key return", "tap GameToolWindow.EnterLevelBtn", "wait 0.5"});
    EXPECT_FALSE(IsShown("GameToolWindow.ToolObj"));
    EXPECT_EQ(Player().CurNumber, 7);
    EXPECT_TRUE(Heard(CloudSaved)) << "the jump is saved with the cloud copy";
    // The text holds XXX where the level number goes, so the expected label follows the current
    // language.
    EXPECT_EQ(TextOf("GameMainUI.PlayLabel"), Replace(Global::GetLanguagesStr(410), "XXX", "7"))
        << "the home names the new level at once";
    ASSERT_TRUE(FindOpen("EnterMatchWindow"));
    // This event window opens only in some states of the game, so it is closed if it is there and
    // not demanded.
    if (FindOpen("ActivityContinueSuccessWindow")) Do("tap ActivityContinueSuccessWindow.PlayBtn");
    Do({"tap EnterMatchWindow.PlayBtn", "wait 0.5"});
    // A level that brings a new piece shows its page first.
    if (Global::GetHelpLevelID(7) && Preferences::GetInt("Level_7", 0) == 0)
        Do({"until HelpUIWindow 5", "tap HelpUIWindow.NextBtn", "wait 0.5"});
    Do({"settle", "tap GameToolWindow.OpenBtn", "wait 0.3"});
    EXPECT_TRUE(IsShown("GameToolWindow.StepBtn")) << "on a board the board tools show";
    Do({"tap GameToolWindow.StepBtn", "wait 0.3"});
    EXPECT_EQ(Do("board")["moves"].AsInt(), 1);
}

TEST_F(DevToolsTest, TheLevelJumpFromABoardLeavesItForTheNewLevel) {
    Home(12);
    // Goes from the enter window to a settled board. A failed ASSERT in here leaves only the
    // lambda, so the test itself checks for the board afterwards.
    const auto play = [&](int level) {
        ASSERT_TRUE(FindOpen("EnterMatchWindow"));
        if (FindOpen("ActivityContinueSuccessWindow")) Do("tap ActivityContinueSuccessWindow.PlayBtn");
        Do({"tap EnterMatchWindow.PlayBtn", "wait 0.5"});
        // The help page comes only for a level that has one and whose Level_ flag is still 0.
        // Waiting for it in other cases would be in vain.
        if (Global::GetHelpLevelID(level) && Preferences::GetInt(fmt::format("Level_{}", level), 0) == 0)
            Do({"until HelpUIWindow 5", "tap HelpUIWindow.NextBtn", "wait 0.5"});
        Do("settle");
    };
    Do({"tap GameMainUI.GameBtn", "wait 0.5"});
    play(12);
    // The reference turns false once its component is destroyed, which is how the test later sees
    // that this very board is gone and not just replaced.
    const Ref<Component> first = FindOpen("MatchManager");
    ASSERT_TRUE(first);
    // Read after level 12 has been paid for, so the difference covers level 14 alone. With 5 here,
    // 4 must remain; 3 would mean a second charge.
    const int stamina = Player().TiLi;
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3", "tap GameToolWindow.InputLevel", "type 14", "key return",
        "tap GameToolWindow.EnterLevelBtn", "wait 0.5"});
    EXPECT_FALSE(first) << "the board in play is left";
    EXPECT_TRUE(IsShown("GameMainUI.GameBtn"));
    play(14);
    EXPECT_TRUE(FindOpen("MatchManager")) << "the chosen level starts";
    EXPECT_EQ(Player().TiLi, stamina - 1) << "one start, paid once";
}

TEST_F(DevToolsTest, GrantedPhotosAndEventProgressShowOnTheHomeAtOnce) {
    Home(20);
    ASSERT_TRUE(IsShown("GameMainUI.YuanzhengBtn"));
    // The badge and the bar must be absent at first, or finding them later would say nothing about
    // the buttons.
    ASSERT_FALSE(IsShown("GameMainUI.YuanzhengRedObj"));
    ASSERT_FALSE(IsShown("GameMainUI.CollectMask"));
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3", "tap GameToolWindow.AllPhotoBtn", "wait 0.2"});
    EXPECT_TRUE(IsShown("GameMainUI.YuanzhengRedObj")) << "the new photos are pointed out";
    Do({"tap GameToolWindow.ActivityBtn", "wait 0.2"});
    EXPECT_TRUE(IsShown("GameMainUI.CollectMask")) << "the collected pieces go to the bar";
    Do({"tap GameToolWindow.closebtn", "wait 0.5"});
    Shot("dev-photos-and-progress");
}

TEST_F(DevToolsTest, AllCardsShowOnTheCardPageAtOnce) {
    Home(12);
    Do({"tap GameMainUI.CardBtn", "wait 1"});
    CloseHelp();
    ASSERT_TRUE(IsShown("GameMainUI.CardSelectItem1/Lock"));
    ASSERT_TRUE(IsShown("GameMainUI.CardSelectItem3/Lock"));
    // The card page stays open beneath the panel, so the locks have to go without the page being
    // entered again.
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3", "tap GameToolWindow.AllCardBtn", "wait 0.3"});
    EXPECT_FALSE(IsShown("GameMainUI.CardSelectItem1/Lock"));
    EXPECT_FALSE(IsShown("GameMainUI.CardSelectItem3/Lock"));
}

TEST_F(DevToolsTest, FavourRisesStepByStepWithItsNoticesAndIsSaved) {
    Home(12);
    // The later values count from 0: one tap has to give exactly ten points.
    ASSERT_EQ(Global::GetCurCardData(1)->Favorable, 0);
    TheConsole().entries.clear();
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3", "tap GameToolWindow.XldBtn", "wait 0.3"});
    EXPECT_EQ(Global::GetCurCardData(1)->Favorable, 10);
    // Ten points pass the second episode, two profile rewards and the transformation.
    for (const char* flag : {"NewStoryCard", "NewStoryCard1", "NewGerenqingbao1", "NewChangeCard1"})
        EXPECT_EQ(Preferences::GetInt(flag), 1) << flag;
    EXPECT_TRUE(Heard(CloudSaved));

    // The restart drops what is only in memory, so the 10 read afterwards must come from storage.
    Game().Restart();
    Do({"until UserLogin 20", "tap UserLogin.NextBtn", "until GameMainUI 20"});
    EXPECT_EQ(Global::GetCurCardData(1)->Favorable, 10) << "a quit straight after keeps it";
    // This is a copy of the list, so the change reaches the player only through SetCardList.
    std::vector<CardData> cards = Player().GetCardList();
    ASSERT_EQ(cards.front().ID, 1);
    // From 35 a full step would give 45, so 40 shows the limit at work. From 30 the step would end
    // on 40 even without one.
    cards.front().Favorable = 35;
    Player().SetCardList(cards);
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3", "tap GameToolWindow.XldBtn", "wait 0.3"});
    EXPECT_EQ(Global::GetCurCardData(1)->Favorable, 40) << "never above the card's most";
}

TEST_F(DevToolsTest, TheClockButtonsTellTheNewDate) {
    Home(12);
    TheConsole().entries.clear();
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3", "tap GameToolWindow.AddDayBtn", "wait 0.2"});
    EXPECT_EQ(Preferences::GetInt("NextDay"), 1);
    // Built after the tap, so it holds the clock as already moved. The tip and the log line are
    // both held against the same text.
    const std::string day = std::string(DateLine) + Global::GetCurUTCTime().ToString();
    EXPECT_EQ(Tip(), day);
    EXPECT_TRUE(Heard(day));
    EXPECT_TRUE(Heard(CloudSaved)) << "the day is saved with the cloud copy";
    Shot("dev-add-day");

    Do({"tap GameToolWindow.AddHourBtn", "wait 0.2"});
    // The button adds 0.49, not the 0.5 that the D key adds in the key test.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("NextHours"), 0.49f);
    EXPECT_EQ(Tip(), std::string(DateLine) + Global::GetCurUTCTime().ToString());
    // Rules out that the tip of the day button is still the one on screen.
    EXPECT_NE(Tip(), day);
}

TEST_F(DevToolsTest, AfterTheWipeKeyTheHomeOffersNoEventsThatAreGone) {
    Home(12);
    // Both entries must be there first, so that their absence after the wipe means something.
    ASSERT_TRUE(IsShown("GameMainUI.DailyMisBtn"));
    ASSERT_TRUE(IsShown("GameMainUI.ZhanLingBtn"));
    Do({"key 0", "wait 0.3"});
    // The home is checked without leaving it, so the key itself has to refresh the entries; the
    // way through another tab is tested separately below.
    EXPECT_FALSE(ActivityMnager::Current());
    EXPECT_FALSE(IsShown("GameMainUI.DailyMisBtn"));
    EXPECT_FALSE(IsShown("GameMainUI.ZhanLingBtn"));
    EXPECT_FALSE(IsShown("GameMainUI.ActivityCollectObj"));
    Shot("dev-after-wipe");
    // The other tabs and a way back rebuild the home with what is left.
    Do({"tap GameMainUI.CardBtn", "wait 0.5"});
    // The wiped preferences show the card page's help again.
    CloseHelp();
    Do({"tap GameMainUI.MainBtn", "wait 0.5"});
    EXPECT_FALSE(IsShown("GameMainUI.DailyMisBtn"));
}

TEST_F(DevToolsTest, ClosingThePanelLeavesTheKeysAndTheConsole) {
    Home(12);
    // CloseBtn is spelt unlike the closebtn tapped in other tests. After this one the whole window
    // is gone, not just its tools.
    Do({"tap GameToolWindow.OpenBtn", "wait 0.3", "tap GameToolWindow.CloseBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("GameToolWindow"));
    Do("key n");
    // One press adds 0.1. The sum is a float, hence the tolerance.
    EXPECT_NEAR(Time::GetScale(), 1.1f, 1e-4) << "the keys still answer";
    ASSERT_TRUE(Console::instance);
    EXPECT_TRUE(Heard("当前速度"));
}

TEST_F(DevToolsTest, KeysChangeSpeedButNotWhileTypingAndNeverBelowZero) {
    Home(12);
    Do({"key n", "key n", "key n"});
    EXPECT_NEAR(Time::GetScale(), 1.3f, 1e-4);
    // Twenty presses are more than it takes to get from 1.3 to 0. The exact comparison leaves no
    // room for a negative value or a small remainder.
    for (int i = 0; i < 20; ++i) Do("key m");
    EXPECT_EQ(Time::GetScale(), 0.0f) << "the time scale stops at 0";
    // At a scale of 0 the game's scaled time would stand still for the rest of the test.
    Time::SetScale(1);
    // The tap gives the field the focus, so the 0 and the d are typed into it. Neither the wipe
    // nor the clock may react.
    Do({"tap GameToolWindow.OpenBtn", "wait 0.1", "tap GameToolWindow.InputLevel", "key 0", "key d"});
    EXPECT_FALSE(Preferences::GetString("AccountData").empty()) << "typing a 0 wipes nothing";
    EXPECT_EQ(Preferences::GetFloat("NextHours"), 0.0f);
    // Return ends the typing, and the same d then moves the clock by 0.5.
    Do({"key return", "tap GameToolWindow.closebtn", "wait 0.1", "key d"});
    EXPECT_EQ(Preferences::GetFloat("NextHours"), 0.5f);

    const Ref<ActivityMnager> events = ActivityMnager::Current();
    ASSERT_TRUE(events && events->activityCollectData);
    // Taken before the key, so the check holds whatever progress the events already have.
    const int collected = events->activityCollectData->NewCollectTargetCount;
    Do("key a");
    EXPECT_EQ(events->activityCollectData->NewCollectTargetCount, collected + 100) << "events move on";
}

TEST_F(DevToolsTest, TheFormalBuildHasNoPanelAndNoKeys) {
    // Replaces the mode from SetUp and has to stand before Home.
    options.game.mode = GameMode::FormalPack;
    Home(12);
    EXPECT_FALSE(FindOpen("GameToolWindow"));
    // Either key would leave a trace if it worked: n a scale of 1.1, and 0 an empty AccountData.
    Do({"key n", "key 0"});
    EXPECT_EQ(Time::GetScale(), 1.0f);
    EXPECT_FALSE(Preferences::GetString("AccountData").empty());
}

}  // namespace
}  // namespace Tolva
