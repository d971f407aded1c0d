// Moving a player between two profiles on the same server with a transfer code, and what survives a server that
// goes away in the middle.
#include <memory>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/Super.h"
#include "core/text/Languages.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/RecordingDevice.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/TextInput.h"
#include "tests/account/AccountTest.h"
#include "windows/account/StartInheritanceWindow.h"
#include "windows/account/TransferInput.h"
#include "windows/title/UserLogin.h"

namespace Tolva {
namespace {

// Nine letters and digits, so it meets the rule tested next. It should stay a text that occurs
// nowhere else, since the last transfer test searches the logs for it.
constexpr const char* Password = "Lantern42";

TEST(TransferInputTest, PasswordsAreEightToSixteenLettersAndDigits) {
    // The cases stand on both sides of each limit: 7 characters fail and 8 pass, 16 pass and 17
    // fail. Letters alone are enough. The underscore and the accented letter fail for what they
    // are, since those passwords have an allowed length.
    const std::pair<std::string_view, bool> cases[] = {
        {"Lantern42", true},        {"abcdefgh", true},           {"abcdefg", false},    {"", false},
        {"a234567890123456", true}, {"a2345678901234567", false}, {"Lantern_42", false}, {"Lanterné42", false},
    };
    for (const auto& [password, good] : cases) EXPECT_EQ(TransferInput::IsGoodPassword(password), good) << password;
}

TEST(TransferInputTest, EmojiGoEverywhereAndSpacesOnlyFromThePassword) {
    // The flag says that the text is a password. Without it spaces stay, even when the text is
    // nothing but spaces.
    EXPECT_EQ(TransferInput::Filter("Lan tern🙂42 ", true), "Lantern42");
    EXPECT_EQ(TransferInput::Filter("12 34🙂", false), "12 34");
    EXPECT_EQ(TransferInput::Filter("  ", false), "  ");
}

// Two data folders play the two devices, and switching between them with RestartAs is the only way
// a test changes device. What passes from one to the other goes through the server, apart from the
// code and the password, which the test carries over itself.
class TransferFlowTest : public AccountTest {
protected:
    // The members are built before SetUp runs, so the giving profile's folder already exists and
    // can be handed to the game before the test body starts it.
    void SetUp() override { options.game.dataFolder = old_.Path(); }

    // On the giving profile: a code for that password, as the result window shows it.
    std::string IssueCode(std::string_view password) {
        OpenMenu();
        Do({"tap MenuUIWindow.InheritBtn", "wait 0.5", "tap InheritanceWindow.InputMsg",
            fmt::format("type {}", password), "key return", "tap InheritanceWindow.PlayBtn", "wait 1"});
        // An empty result means that the code window did not open. The refusal tests rely on this
        // and then look for the reason on the screen.
        const auto shown = FindOpen<StartInheritanceWindow>();
        return shown ? shown->accountStr : "";
    }
    // On the receiving profile's title: code and password, then the confirmation.
    void EnterCode(std::string_view code, std::string_view password) {
        // Waits for the title first, so it can be called right after a restart. It does not check
        // that the confirmation opened; each test does that itself, because some expect the lookup
        // to fail.
        Do({"until UserLogin 20", "tap UserLogin.InheritanceBtn", "wait 0.5", "tap LoginInheritanceWindow.InputAccount",
            fmt::format("type {}", code), "tap LoginInheritanceWindow.InputPassword", fmt::format("type {}", password),
            "key return", "tap LoginInheritanceWindow.OkBtn", "wait 1"});
    }
    void Confirm() { Do({"tap GetInheritanceDataWindow.OkBtn", "wait 1"}); }
    // A receiving profile that has played a little of its own.
    void BecomeNewPlayer() {
        // The record is noted before the second restart, which leaves the game on its way to the
        // title, where a code can be entered. Later checks compare with ownRecord_ to show that a
        // failed step did not touch this player.
        Game().RestartAs(new_.Path());
        Do("home 3");
        ownRecord_ = Preferences::GetString("AccountData");
        Game().Restart();
    }
    bool Spinning() { return IsShown("NetWaiting.NetObj"); }

    TemporaryFolder old_, new_;
    std::string ownRecord_;
};

TEST_F(TransferFlowTest, ACodeMovesLevelGoldAndCardsToAnotherProfile) {
    Home(12);
    Player().Gold = 4321;
    // Adds a second card made from the first, with the next ID and Goodid, so that a transfer that
    // only kept a new player's cards would be noticed. Using is 0, so the added card is not a
    // second one in use.
    Player().SetCardList([] {
        auto cards = Player().GetCardList();
        cards.push_back(cards.front());
        cards.back().ID += 1;
        cards.back().Goodid += 1;
        cards.back().Using = 0;
        return cards;
    }());
    // The receiving profile takes the player from the server's copy, so the changes have to be
    // saved, and given a second to arrive, before the code is issued.
    StorageManager::SaveRoleData(true);
    Do("wait 1");
    const auto cards = Player().GetCardList();
    const int64_t oldId = Player().UserID;
    const std::string oldAccount = Player().accoundStr;

    const std::string code = IssueCode(Password);
    ASSERT_FALSE(code.empty()) << "the code window opens";
    EXPECT_EQ(TextOf("StartInheritanceWindow.AccountLabel"), Replace(Global::GetLanguagesStr(6037), "XXX", code));
    Do({"tap StartInheritanceWindow.CopyBtn", "wait 0.3"});
    // The code and the password are copied together with a space between them, as the other device
    // needs both.
    EXPECT_EQ(RecordingDevice::Current().clipboard, code + " " + Password);

    BecomeNewPlayer();
    EnterCode(code, Password);
    // The level of the player on its way is shown before anything is replaced, so the receiver can
    // see whether it is the right one.
    EXPECT_EQ(TextOf("GetInheritanceDataWindow.LevelLabel"), Replace(Global::GetLanguagesStr(6115), "XXX", "12"));
    Shot("transfer-confirmation");
    Confirm();
    EXPECT_EQ(TextOf("SuperBoxMessageWindow.ui_titleLabel"), Global::GetLanguagesStr(6129));
    Do({"tap SuperBoxMessageWindow.CloseOneBtn", "until UserLogin 20", "tap UserLogin.NextBtn", "until GameMainUI 20",
        "wait 1"});
    EXPECT_EQ(Player().CurNumber, 12);
    EXPECT_EQ(Player().Gold, 4321);
    EXPECT_EQ(Player().GetCardList().size(), cards.size());
    // The player's id moves along with the record, while the account string belongs to the new
    // device. The stored login values must agree with both, or the next start would look for
    // another player.
    EXPECT_EQ(Player().UserID, oldId);
    EXPECT_NE(Player().accoundStr, oldAccount) << "the new device has an account string of its own";
    EXPECT_EQ(Preferences::GetString("AccountID"), Player().accoundStr);
    EXPECT_EQ(Preferences::GetString("AccountUserID"), std::to_string(oldId));
}

TEST_F(TransferFlowTest, ABadPasswordIsExplainedAndTheWindowStays) {
    Home(12);
    // Six characters are fewer than the eight required, so no code comes back and the box explains
    // the rule.
    EXPECT_EQ(IssueCode("short1"), "");
    EXPECT_EQ(TextOf("BoxMessageWindow.ui_mainLabel"), Global::GetLanguagesStr(1038));
    Do({"tap BoxMessageWindow.CloseOneBtn", "wait 0.3"});
    EXPECT_TRUE(FindOpen("InheritanceWindow"));
}

TEST_F(TransferFlowTest, WithoutTheServerTheCodeRequestSaysSoAndTheWindowStays) {
    Home(12);
    Game().StopServer();
    EXPECT_EQ(IssueCode(Password), "");
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(2002));
    EXPECT_TRUE(FindOpen("InheritanceWindow"));
    // The waiting sign must also go when a request fails; left up, it would cover the window the
    // player needs for another try.
    EXPECT_FALSE(Spinning());
    Game().StartServer();
}

TEST_F(TransferFlowTest, AServerGoneAtTheConfirmationChangesNothing) {
    Home(12);
    const std::string code = IssueCode(Password);
    ASSERT_FALSE(code.empty());
    BecomeNewPlayer();
    EnterCode(code, Password);
    // The lookup has already succeeded at this point, so only the confirmation itself meets the
    // missing server.
    Game().StopServer();
    Confirm();
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(2000));
    EXPECT_FALSE(Spinning());
    // The player must still be able to start with the old record after the failure, so the login
    // must not stay locked.
    EXPECT_TRUE(Global::CanUseLogin) << "the title still starts the game";
    EXPECT_EQ(Preferences::GetString("AccountData"), ownRecord_);
    Game().StartServer();
}

TEST_F(TransferFlowTest, ACloudReadThatFailsKeepsTheReceivingRecordAndOffersAnotherTry) {
    Home(12);
    const std::string oldAccount = Player().accoundStr;
    const int64_t oldId = Player().UserID;
    BecomeNewPlayer();
    Do("until UserLogin 20");
    Game().StopServer();
    // Calls the title's adoption step directly, with the server already stopped, so that only the
    // cloud read can fail. The cast to a reference throws if the title is of another type, so the
    // test cannot go on with a wrong object.
    dynamic_cast<UserLogin&>(*Super::userLogin).SetLocalAccountId(oldAccount, "moved-account", oldId, "");
    Do("wait 3");
    EXPECT_FALSE(Spinning());
    // A read that fails and a copy that does not exist are different answers. Taking the first for
    // the second would give this record the moved account, as the next test shows for a copy that
    // is really missing.
    EXPECT_EQ(Preferences::GetString("AccountData"), ownRecord_) << "a failed read is no missing copy";
    EXPECT_NE(Preferences::GetString("AccountID"), "moved-account");
    EXPECT_EQ(TextOf("SuperBoxMessageWindow.ui_mainLabel"), Global::GetLanguagesStr(16008));
    Game().StartServer();
    // The retry needs no code or password again: the box still knows which account it was
    // adopting.
    Do({"tap SuperBoxMessageWindow.OkBtn", "wait 2"});
    EXPECT_EQ(TextOf("SuperBoxMessageWindow.ui_titleLabel"), Global::GetLanguagesStr(6129))
        << "the retry adopts the copy";
    EXPECT_EQ(Preferences::GetString("AccountID"), "moved-account");
    EXPECT_EQ(Player().UserID, oldId);
    EXPECT_EQ(Player().CurNumber, 12);
}

TEST_F(TransferFlowTest, WithNoCloudCopyTheNewRecordKeepsItsAccountAndId) {
    BecomeNewPlayer();
    Do("until UserLogin 20");
    // No player was ever saved under the first account, so the server answers that there is no
    // copy. The local record then carries on under the new account string and the id 4242.
    dynamic_cast<UserLogin&>(*Super::userLogin).SetLocalAccountId("never-saved", "moved-account", 4242, "");
    Do({"wait 2", "until UserLogin 20"});
    EXPECT_EQ(Preferences::GetString("AccountID"), "moved-account");
    EXPECT_EQ(Preferences::GetString("AccountUserID"), "4242");
    EXPECT_EQ(Player().UserID, 4242);
    EXPECT_EQ(Player().accoundStr, "moved-account");
    EXPECT_TRUE(TextOf("UserLogin.idTxt").ends_with("4242")) << TextOf("UserLogin.idTxt");
}

// One whole transfer with the server gone at each of its steps in turn, tried again each time, and afterwards
// neither profile's log file nor what the game wrote to the terminal holds the password or an account string.
TEST_F(TransferFlowTest, TheServerGoneAtEachStepLosesNothingAndNoLogHoldsASecret) {
    // Verbose output and the capture are both switched on before the game first starts, so nothing
    // it writes to the terminal is missed.
    options.game.verbose = true;
    testing::internal::CaptureStderr();
    // However the test ends, the terminal is given back and no listener outlives what it writes to.
    std::vector<int> listeners;
    // A capture can be ended only once. The flag tells the guard whether this is still to be done,
    // or whether the test has already read the output itself.
    bool captured = true;
    const auto release = [&](void*) {
        for (const int id : listeners) Log::RemoveListener(id);
        if (captured) testing::internal::GetCapturedStderr();
    };
    // The pointer is there only to make the deleter run at the end of the scope: a unique_ptr
    // skips its deleter when it holds null, so it is given the address of the list. Nothing is
    // freed.
    const std::unique_ptr<void, decltype(release)> guard(&listeners, release);
    std::string heard;  // Every line the log received, wherever it went.
    listeners.push_back(Log::AddListener([&](std::string_view line, LogKind) { (heard += line) += '\n'; }));

    Home(12);
    Player().Gold = 777;
    StorageManager::SaveRoleData(true);
    Do("wait 1");
    const std::string oldAccount = Player().accoundStr, givingRecord = Preferences::GetString("AccountData");

    Game().StopServer();
    EXPECT_EQ(IssueCode(Password), "") << "the code request";
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(2002));
    Game().StartServer();
    // The button is tapped in the window that is still open, with the password still in it.
    // IssueCode would start from the menu again and would not show that the same window can retry.
    Do({"wait 4", "tap InheritanceWindow.PlayBtn", "wait 1"});
    const auto shown = FindOpen<StartInheritanceWindow>();
    ASSERT_TRUE(shown) << "the same window asks again";
    const std::string code = shown->accountStr;
    EXPECT_EQ(Preferences::GetString("AccountData"), givingRecord) << "issuing a code changes nothing yet";

    BecomeNewPlayer();
    const std::string ownAccount = Preferences::GetString("AccountID");
    Game().StopServer();
    EnterCode(code, Password);
    EXPECT_FALSE(FindOpen("GetInheritanceDataWindow")) << "the lookup";
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(2000));
    EXPECT_EQ(Preferences::GetString("AccountData"), ownRecord_);
    Game().StartServer();
    Do("wait 4");
    // The failed lookup did not use up the code, so the same code and password are entered once
    // more.
    EnterCode(code, Password);
    ASSERT_TRUE(FindOpen("GetInheritanceDataWindow"));

    Game().StopServer();
    Confirm();
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(2000)) << "the confirmation";
    EXPECT_EQ(Preferences::GetString("AccountData"), ownRecord_);
    Game().StartServer();
    // Goes back to the giving device in between, to show that a code that was issued and looked up
    // but never confirmed takes nothing away from it.
    Game().RestartAs(old_.Path());
    Do("until UserLogin 20");
    EXPECT_EQ(Preferences::GetString("AccountID"), oldAccount) << "nothing confirmed, the giving profile is as it was";
    EXPECT_NE(Preferences::GetString("AccountData").find(R"("Gold":777)"), std::string::npos);
    Game().RestartAs(new_.Path());
    // The confirmation window was lost with the restart, so the code is entered a third time. It
    // still works, as the confirmation never reached the server.
    EnterCode(code, Password);
    ASSERT_TRUE(FindOpen("GetInheritanceDataWindow"));

    // The cloud read goes out as the confirmation is heard, which the log tells first: the server goes then.
    bool cut = false;
    listeners.push_back(Log::AddListener([&](std::string_view line, LogKind) {
        if (!cut && line.find("收到：") != std::string_view::npos) {
            // Set before the server is stopped, so that a line logged during the stop cannot bring
            // the listener here again, and later matches do nothing.
            cut = true;
            Game().StopServer();
        }
    }));
    Confirm();
    // If the marker never came, the server was never cut off and the checks below would be about
    // an ordinary transfer.
    ASSERT_TRUE(cut);
    EXPECT_EQ(TextOf("SuperBoxMessageWindow.ui_mainLabel"), Global::GetLanguagesStr(16008)) << "the cloud read";
    EXPECT_EQ(Preferences::GetString("AccountData"), ownRecord_);
    Game().StartServer();
    Do({"tap SuperBoxMessageWindow.OkBtn", "wait 2"});
    EXPECT_EQ(TextOf("SuperBoxMessageWindow.ui_titleLabel"), Global::GetLanguagesStr(6129));
    Do({"tap SuperBoxMessageWindow.CloseOneBtn", "until UserLogin 20", "tap UserLogin.NextBtn", "until GameMainUI 20",
        "wait 1"});
    EXPECT_EQ(Player().CurNumber, 12);
    EXPECT_EQ(Player().Gold, 777);
    const std::string newAccount = Player().accoundStr;

    // Swapping in an empty list means that the guard finds no listener left to remove a second
    // time.
    for (const int id : std::exchange(listeners, {})) Log::RemoveListener(id);
    Game().Restart();  // Closes the log file.
    // Cleared just before the capture is read, so the guard will not try to end it again if a
    // later check fails.
    captured = false;
    std::string logs = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(logs.empty()) << "the game wrote to the terminal";
    for (const TemporaryFolder* profile : {&old_, &new_}) {
        // Up to four files are read, the current and the previous log of each profile. The
        // restarts may or may not have left an older one, so a file that does not exist is
        // skipped.
        for (const char* name : {"game.log", "game.log.old"}) {
            const auto file = profile->Path() / name;
            if (std::filesystem::exists(file)) logs += Files::Read(file);
        }
    }
    // Shows that the message about the confirmation did reach the terminal or a file. Without it,
    // finding no secret would prove little. The lines from the listener are added only afterwards,
    // so they cannot satisfy this check.
    EXPECT_NE(logs.find("收到："), std::string::npos) << "the logs hold the confirmation, masked";
    logs += heard;
    for (const std::string& secret : {std::string(Password), oldAccount, ownAccount, newAccount}) {
        // An empty text is found in any string, so an account that was never read would otherwise
        // be reported as a secret in the log.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(logs.find(secret), std::string::npos) << "a log holds " << secret;
    }
}

}  // namespace
}  // namespace Tolva
