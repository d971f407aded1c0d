// Super's system windows on the real game: the message box and its re-labelling, the configuration-error box, tips,
// the deleted-account notice, the network wait and the soft restart.
#include "core/Global.h"
#include "core/Super.h"
#include "core/system/NetWaiting.h"
#include "core/text/Languages.h"
#include "core/time/DispatcherTimer.h"
#include "engine/base/Log.h"
#include "net/loading/LoadingGame.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

// Runs the real game offline up to the title and then calls Super's window functions as game code
// would. Outcomes are read from the list of open windows, the labels, the callbacks that ran and
// the logged errors. Short waits stand between the steps because opening and closing take some
// frames.
class SystemWindowsTest : public GameTest {
protected:
    SystemWindowsTest() {
        options.offline = true;
        options.game.mode = GameMode::Local;
    }

    void ToTitle() {
        Do("until UserLogin 10");
        // The receiver is set once the title is open, so errors logged during the start-up don't
        // count in the cases.
        Log::SetReceiver([this](std::string_view line, LogKind kind) {
            if (kind == LogKind::Error) errors.emplace_back(line);
        });
    }

    // Counts every open window of the class, not just whether there is one, so a window opened
    // twice shows as 2.
    int Count(std::string_view className) {
        int count = 0;
        for (const std::string& open : OpenWindows()) count += open == className;
        return count;
    }

    std::vector<std::string> errors;
};

TEST_F(SystemWindowsTest, ASecondBoxReLabelsTheFirstAndTakesOverItsButtons) {
    ToTitle();
    std::vector<std::string> ran;
    Super::OpenSuperBoxMessageWindow("First", "one", BoxLayout::Cancel, "Close", [&] { ran.push_back("first"); }, "",
                                     {});
    // Opened while the first box is still up: the same window takes the new title, buttons and
    // callbacks. The first callback is dropped without being run, which is why "first" never
    // appears in the list.
    Super::OpenSuperBoxMessageWindow(
        "Second", "two", BoxLayout::CancelAndOk, "Close", [&] { ran.push_back("second"); }, "OK",
        [&] { ran.push_back("ok"); });
    Game().Wait(0.5f);
    EXPECT_EQ(Count("SuperBoxMessageWindow"), 1);
    EXPECT_EQ(TextOf("SuperBoxMessageWindow.ui_titleLabel"), "Second");
    Do("tap SuperBoxMessageWindow.OkBtn");
    EXPECT_THAT(ran, testing::ElementsAre("ok")) << "OK leaves the box open";
    // The callback here only notes its name, yet the box is gone afterwards: with this button the
    // box closes itself as well as running the callback.
    Do("tap SuperBoxMessageWindow.CloseOneBtn");
    Game().Wait(0.1f);
    EXPECT_THAT(ran, testing::ElementsAre("ok", "second"));
    EXPECT_EQ(Count("SuperBoxMessageWindow"), 0);
}

TEST_F(SystemWindowsTest, AConfigurationErrorWaitsBehindAnOpenBoxAndCanBeReLabelledAway) {
    ToTitle();
    Super::OpenSuperBoxMessageWindow("Note", "body", BoxLayout::Cancel, "Close", Super::CloseSuperBoxMessageWindow, "",
                                     {});
    // The form with a single text is the configuration error. While another box is open it is
    // dropped, neither shown nor kept for later, so it has to be raised again once that box is
    // closed.
    Super::OpenSuperBoxMessageWindow("障碍表Error");
    EXPECT_EQ(TextOf("SuperBoxMessageWindow.ui_mainLabel"), "body");
    EXPECT_THAT(errors, testing::IsEmpty()) << "a dropped error is not logged either";
    Super::CloseSuperBoxMessageWindow();
    // Gives the closed box time to go, or the next error would be dropped in the same way.
    Game().Wait(0.1f);

    Super::OpenSuperBoxMessageWindow("障碍表Error");
    EXPECT_THAT(errors, testing::ElementsAre("障碍表Error"));
    Game().Wait(0.5f);
    Do("tap SuperBoxMessageWindow.CloseOneBtn");
    EXPECT_EQ(Count("SuperBoxMessageWindow"), 1) << "the configuration-error box cannot be dismissed";
    // Giving the error box an ordinary label also gives it a working close button, so the tap that
    // did nothing before now closes it.
    Super::OpenSuperBoxMessageWindow("Fixed", "go on", BoxLayout::Cancel, "Close", Super::CloseSuperBoxMessageWindow,
                                     "", {});
    Do("tap SuperBoxMessageWindow.CloseOneBtn");
    Game().Wait(0.1f);
    EXPECT_EQ(Count("SuperBoxMessageWindow"), 0);
}

TEST_F(SystemWindowsTest, TipsStackUpAndEachFloatsAway) {
    ToTitle();
    Super::ShowTips("one");
    // A number is looked up in the language table, while a text is shown as it is. The text is
    // logged twice and the number once, so two tips leave three lines.
    Super::ShowTips(2001);
    Game().Wait(0.2f);
    EXPECT_EQ(Count("FlyTipsWindow"), 2);
    // A tip given as text is logged as given, then as shown.
    EXPECT_THAT(errors,
                testing::ElementsAre("漂浮Tips:one", "漂浮Tips:one", "漂浮Tips:" + Global::GetLanguagesStr(2001)));
    Shot("system-tips");
    // The tips remove themselves: both are still up after 0.2 s and gone after 4.5 s more.
    Game().Wait(4.5f);
    EXPECT_EQ(Count("FlyTipsWindow"), 0);
}

// The preference has to be set before the title opens, because the title reads it then. That is
// why this case doesn't go through ToTitle.
TEST_F(SystemWindowsTest, TheDeletedAccountNoticeShowsOnce) {
    Do("pref HasDelAccount 1");
    Do("until UserLogin 10");
    Game().Wait(0.5f);
    EXPECT_EQ(Count("SuperBoxMessageWindow"), 1);
    Shot("system-deleted-account");
    Do("tap SuperBoxMessageWindow.CloseOneBtn");
    // Closing the notice writes the preference back as 0. The value is compared as JSON text,
    // hence the quotes inside the string.
    EXPECT_EQ(Do("pref HasDelAccount")["value"].ToString(), R"("0")");
    // Opens the title a second time in the same run; with the preference at 0 no box may follow.
    Super::ShowUserLogin(Global::Stage);
    Game().Wait(0.5f);
    EXPECT_EQ(Count("SuperBoxMessageWindow"), 0);
}

TEST_F(SystemWindowsTest, TheNetworkWaitShowsItsSpinnerAndBlocker) {
    ToTitle();
    Super::ShowNetWaiting();
    Super::ShowBoxWaiting();
    EXPECT_TRUE(Super::NetWaiting->NetObj->IsActiveSelf());
    EXPECT_TRUE(Super::NetWaiting->BoxObj->IsActiveSelf());
    Game().Wait(0.5f);
    Shot("system-net-waiting");
    // The tap command throws when something lies over the control, so the exception proves that
    // the blocker takes the input. The same tap at the end must pass without one.
    EXPECT_THAT([&] { Do("tap UserLogin.contactBtn"); }, testing::Throws<std::exception>()) << "covered";
    // The spinner and the blocker are switched separately, so each needs its own call to go away.
    Super::HideNetWaiting();
    Super::HideBoxWaiting();
    Do("tap UserLogin.contactBtn");
}

TEST_F(SystemWindowsTest, TheTransferWindowsAreOpenedOnceAndASecondOpenChangesNothing) {
    ToTitle();
    Super::OpenGetInheritanceDataWindow("Mira", 12);
    // Differs from the first call in name and number, so the label tells which call filled the
    // window.
    Super::OpenGetInheritanceDataWindow("Nilo", 30);
    Super::OpenloginInheritanceWindow();
    Super::OpenloginInheritanceWindow();
    Game().Wait(0.3f);
    EXPECT_EQ(Count("GetInheritanceDataWindow"), 1);
    EXPECT_EQ(Count("LoginInheritanceWindow"), 1);
    EXPECT_THAT(TextOf("GetInheritanceDataWindow.NameLabel"), testing::HasSubstr("Mira"))
        << "the first confirmation stays as it was";
}

TEST_F(SystemWindowsTest, TheSoftRestartAsksOnceAndStartsAgain) {
    ToTitle();
    DispatcherTimer timer("UITimer");
    timer.Start();
    // Opens a loading screen over the title, to have one in place that the restart must clear
    // away.
    Super::ShowLoadingGame(Global::Stage);
    const Ref<LoadingGame> second = Super::loadingGame;
    EXPECT_EQ(Count("LoadingGame"), 1) << "the newest screen holds the slot";
    Super::ShowReconnect(Global::Stage);
    // Asked for twice in a row, as when two failures come together, and still a single window
    // opens.
    Super::ShowReconnect(Global::Stage);
    Game().Wait(0.5f);
    EXPECT_EQ(Count("ReconnectWindow"), 1);
    // A Ref tests false once its object has been destroyed, so the one kept above shows that the
    // screen is really gone and not just hidden.
    EXPECT_FALSE(second) << "the loading screen went";
    Do("tap ReconnectWindow.NextBtn");
    // Reaching the title again proves that the whole start has run a second time, and the
    // reconnect window must not have survived it.
    Do("until UserLogin 10");
    EXPECT_EQ(Count("ReconnectWindow"), 0);
}

}  // namespace
}  // namespace Tolva
