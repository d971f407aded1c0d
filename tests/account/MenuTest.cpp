// The system menu: settings that apply and persist at once, the legal texts, contact, log-out and deleting all data.
#include "core/Edition.h"
#include "core/Global.h"
#include "core/audio/Music.h"
#include "core/text/Languages.h"
#include "data/settings/GameSettingData.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/RecordingDevice.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/ProgressBar.h"
#include "game/controller/MenuRouter.h"
#include "tests/account/AccountTest.h"
#include "windows/menu/MenuVoiceUIWindow.h"

namespace Tolva {
namespace {

// The label cuts the fraction off rather than rounding: 0.999 times 100 is 99.9 and shows 99, so
// 100 appears only once the volume is really full. The cases also hold both ends of the range, 0
// and 1.
TEST(VolumeLabelTest, ShowsThePercentageTruncated) {
    const std::pair<float, int> cases[] = {{0.505f, 50}, {1.0f, 100}, {0.0f, 0}, {0.999f, 99}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(MenuVoiceUIWindow::Percent(value), shown) << value;
}

// Helpers for the tests below, which call Home(12) first and then drive the game with scripted
// taps by window and control name. Each helper ends with half a second's wait, so the checks that
// follow see the screen after the tap has taken effect.
class MenuTest : public AccountTest {
protected:
    void OpenVoice() {
        OpenMenu();
        Do({"tap MenuUIWindow.VoiceBtn", "wait 0.5"});
    }
    // CloseTwoBtn is the agreeing button and CloseOneBtn the declining one. The last deletion box
    // shows no CloseOneBtn, so Confirm works on each of the three boxes while Cancel works only on
    // the first two.
    void Confirm() { Do({"tap BoxMessageWindow.CloseTwoBtn", "wait 0.5"}); }
    void Cancel() { Do({"tap BoxMessageWindow.CloseOneBtn", "wait 0.5"}); }
};

TEST_F(MenuTest, ASliderSetsItsVolumeAndStoresItAtOnce) {
    Home(12);
    OpenVoice();
    const Ref<Node> slider = FindControl("MenuVoiceUIWindow.BackgroundSlider");
    const Ref<Slider> music = slider->GetComponent<Slider>();
    const Rect track = WindowRect(*slider);
    // Clicks at four fifths of the track's width and half its height: a track from x 100 to 300 is
    // clicked at 260. The value is then only required to pass 0.7, and the later checks compare
    // with what the slider itself reports.
    Do(fmt::format("click {} {}", track.min.x + (track.max.x - track.min.x) * 0.8f, (track.min.y + track.max.y) / 2));
    const float chosen = music->GetValue();
    EXPECT_GT(chosen, 0.7f);
    // The comparison is exact on purpose: the same float must reach the audio source and the
    // stored setting, without being rounded to the percentage on the label.
    EXPECT_EQ(Global::BgmAudioSource->GetVolume(), chosen);
    EXPECT_EQ(Preferences::GetFloat("BgmVolume"), chosen) << "stored without closing the window";
    EXPECT_EQ(TextOf("MenuVoiceUIWindow.BackgroundValueLabel"), std::to_string(MenuVoiceUIWindow::Percent(chosen)));
    // The effects volume was never touched, so it still has its 0.5. A slider that wrote to the
    // wrong source would be caught here.
    EXPECT_EQ(Global::SeAudioSource->GetVolume(), 0.5f) << "the other sliders keep theirs";
    // Only what was stored can bring the volume back after the restart, so this shows that the
    // setting is read again and not merely written.
    Game().Restart();
    Do({"until UserLogin 20", "tap UserLogin.NextBtn", "until GameMainUI 20"});
    EXPECT_EQ(Global::BgmAudioSource->GetVolume(), chosen) << "the volume survives a restart";
}

// The menu's Back lies over the home's Play: a double tap closes the menu, and its second tap must not start a level.
TEST_F(MenuTest, DoubleTappingBackOnlyClosesTheMenu) {
    Home(12);
    OpenMenu();
    // The point is worked out while the menu is open, because the second click must hit the same
    // place after the button's window has begun to close.
    const Vec2 back = WindowRect(*FindControl("MenuUIWindow.CloseBtn1")).Center();
    // The test means something only while the two buttons overlap. If the layout moves them apart,
    // it stops here instead of passing without having tried anything.
    ASSERT_TRUE(WindowRect(*FindControl("GameMainUI.GameBtn")).Contains(back));
    // These clicks go to a point on the screen and not to a named control, so the second one lands
    // on whatever lies there 0.15 seconds later.
    Game().Click(back);
    Game().Wait(0.15f);
    Game().Click(back);
    Do("wait 1");
    EXPECT_FALSE(FindOpen("MenuUIWindow"));
    EXPECT_FALSE(FindOpen("EnterMatchWindow"));
    // An empty reason means that nothing keeps a tap from the button. This guards against a fix
    // for the double tap that leaves the home blocked for good.
    EXPECT_EQ(WhyUnreachable(*FindControl("GameMainUI.GameBtn")), "") << "and then the home takes taps again";
}

TEST_F(MenuTest, NightAndFullNoticesFollowTheMainSwitch) {
    Home(12);
    OpenVoice();
    // The main switch is still off here, so a tap on the night switch must be ignored and not
    // remembered for later.
    Do({"tap MenuVoiceUIWindow.NeightPushBool", "wait 0.2"});
    EXPECT_FALSE(Global::NeightPushBool) << "nothing changes while notices are off";
    Do({"tap MenuVoiceUIWindow.PushBoolBtn", "tap MenuVoiceUIWindow.NeightPushBool",
        "tap MenuVoiceUIWindow.FullPushBool", "wait 0.2"});
    EXPECT_TRUE(Global::PushBool && Global::NeightPushBool && Global::FullPushBool);
    EXPECT_EQ(Preferences::GetInt("FullPushBool"), 1);
    EXPECT_TRUE(IsShown("MenuVoiceUIWindow.NeightPushBool/Select"));
    // Two taps turn the main switch off and on. Turning it off clears the night and full flags, in
    // memory and in the stored settings, and turning it on does not bring them back.
    Do({"tap MenuVoiceUIWindow.PushBoolBtn", "tap MenuVoiceUIWindow.PushBoolBtn", "wait 0.2"});
    EXPECT_TRUE(Global::PushBool);
    EXPECT_FALSE(Global::NeightPushBool || Global::FullPushBool) << "off and on again leaves the other two off";
    EXPECT_EQ(Preferences::GetInt("NeightPushBool"), 0);
    // The two states are separate nodes, so both are checked: a redraw that showed one without
    // hiding the other would pass a single check.
    EXPECT_FALSE(IsShown("MenuVoiceUIWindow.FullPushBool/Select"));
    EXPECT_TRUE(IsShown("MenuVoiceUIWindow.FullPushBool/UnSelect"));
}

TEST_F(MenuTest, TheLegalListGoesBackToTheMenuOnlyFromItsBackButton) {
    Home(12);
    OpenMenu();
    Do({"tap MenuUIWindow.DetailBtn", "wait 0.5", "tap MenuDetailUIWindow.Btn03", "wait 0.5"});
    // The menu is closed while the legal windows are up, so whether it returns depends on which
    // button closes the list: CloseBtn leaves the player at the home, CloseBtn1 reopens the menu.
    EXPECT_FALSE(FindOpen("MenuUIWindow"));
    EXPECT_EQ(TextOf("MenuHTextUIWindow.TitleLabel"), Global::GetLanguagesStr(536));
    EXPECT_FALSE(TextOf("MenuHTextUIWindow.MainLabel").empty());
    Do({"tap MenuHTextUIWindow.CloseBtn1", "wait 0.5"});
    EXPECT_TRUE(FindOpen("MenuDetailUIWindow"));
    Do({"tap MenuDetailUIWindow.CloseBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen("MenuDetailUIWindow"));
    EXPECT_FALSE(FindOpen("MenuUIWindow")) << "the close button does not reopen the menu";
    OpenMenu();
    Do({"tap MenuUIWindow.DetailBtn", "wait 0.5", "tap MenuDetailUIWindow.CloseBtn1", "wait 0.5"});
    EXPECT_TRUE(FindOpen("MenuUIWindow"));
}

TEST_F(MenuTest, TheEnquiryCopiesOnlyTheIdAndTheContactPageKeepsTheWholeName) {
    Home(12);
    // The name holds the two characters that divide a query string. Unescaped, the address would
    // read userName=A followed by a parameter B with the value C, so the page must get %26 and %3D
    // instead.
    Player().RoleName = "A&B=C";
    OpenMenu();
    Do({"tap MenuUIWindow.CustomerBtn", "wait 0.5", "tap AskQuestionWindow.CopyBtn", "wait 0.2"});
    EXPECT_EQ(RecordingDevice::Current().clipboard, std::to_string(Player().UserID));
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(10));
    // CloseBtn1 opens the contact page and leaves the enquiry window up, which is why CloseBtn can
    // still be tapped further down to return to the menu.
    Do({"tap AskQuestionWindow.CloseBtn1", "wait 0.2"});
    const std::string opened = RecordingDevice::Current().openedUrls.back();
    EXPECT_NE(opened.find(fmt::format("/games/tal/contact?userId={}&userName=A%26B%3DC&appVersion=", Player().UserID)),
              std::string::npos)
        << opened;
    EXPECT_TRUE(opened.ends_with("&osVersion=Android"));
    Do({"tap AskQuestionWindow.CloseBtn", "wait 0.5"});
    EXPECT_TRUE(FindOpen("MenuUIWindow"));
}

TEST_F(MenuTest, EachEditionHasItsPagesAndOthersFallBack) {
    Home(12);
    // The edition is a global that outlives the test, so it is put back at the end. The loop uses
    // EXPECT and not ASSERT, so a failed case still reaches that last line.
    const AppLanguages running = Global::appLanguages;
    const std::tuple<AppLanguages, std::string_view, std::string_view> cases[] = {
        {AppLanguages::EN, "/en/games/tal/help?source=webview", "/en/games/tal/contact?userId="},
        {AppLanguages::JP, "/games/tal/help?source=webview", "/games/tal/contact?userId="},
        {AppLanguages::CN, "", "/games/tal/contact?userId="},
    };
    for (const auto& [edition, help, contact] : cases) {
        Global::appLanguages = edition;
        const std::string helpAddress = MenuRouter::HelpAddress(), contactAddress = MenuRouter::ContactAddress();
        // This is the check that counts for CN, which has no help page: an empty text is found in
        // every string, so the search on the next line would accept any address there.
        EXPECT_EQ(help.empty(), helpAddress.empty()) << helpAddress;
        EXPECT_NE(helpAddress.find(help), std::string::npos) << helpAddress;
        EXPECT_NE(contactAddress.find(contact), std::string::npos) << contactAddress;
        // The plain contact path is also a part of the English one, so finding it does not tell
        // the two apart. Only EN may have /en/ in its address.
        EXPECT_EQ(edition == AppLanguages::EN, contactAddress.find("/en/") != std::string::npos) << contactAddress;
    }
    Global::appLanguages = running;
}

TEST_F(MenuTest, TheHelpPageIsSecureWhereTheServerIsAndTheContactPageIsPlain) {
    Home(12);
    const std::string running = Global::GateUrl;
    const AppLanguages edition = Global::appLanguages;
    // JP is chosen because its pages have no language folder, so the expected addresses are just
    // the server followed by the path.
    Global::appLanguages = AppLanguages::JP;
    const std::tuple<std::string, std::string_view, std::string_view> cases[] = {
        {"https://games.example", "https://games.example/games/tal/help?source=webview",
         "http://games.example/games/tal/contact?userId="},
        // The local server speaks plain HTTP alone, so its help page does too.
        {"http://127.0.0.1:8085", "http://127.0.0.1:8085/games/tal/help?source=webview",
         "http://127.0.0.1:8085/games/tal/contact?userId="},
    };
    for (const auto& [server, help, contact] : cases) {
        Global::GateUrl = server;
        // The help address is compared whole, while the contact address goes on with the player's
        // id and other values, so only its beginning is fixed.
        EXPECT_EQ(MenuRouter::HelpAddress(), help);
        EXPECT_THAT(MenuRouter::ContactAddress(), testing::StartsWith(std::string(contact)));
    }
    Global::GateUrl = running;
    Global::appLanguages = edition;
}

TEST_F(MenuTest, LoggingOutKeepsTheRecord) {
    Home(12);
    const std::string record = Preferences::GetString("AccountData");
    // With an empty record, the comparison after logging out would hold for two empty strings and
    // prove nothing.
    ASSERT_FALSE(record.empty());
    OpenMenu();
    Do({"tap MenuUIWindow.LoginOutBtn", "wait 0.5"});
    Cancel();
    EXPECT_TRUE(FindOpen("MenuUIWindow")) << "the cancel button goes back to the menu";
    Do({"tap MenuUIWindow.LoginOutBtn", "wait 0.5"});
    Confirm();
    Do("until UserLogin 10");
    EXPECT_FALSE(FindOpen("GameMainUI"));
    EXPECT_EQ(Preferences::GetString("AccountData"), record);
    Do({"tap UserLogin.NextBtn", "until GameMainUI 20", "wait 1"});
    // The level shows that the kept record is really loaded again, not just left in storage.
    EXPECT_EQ(Player().CurNumber, 12) << "the same player comes back";
}

TEST_F(MenuTest, DeletingAllDataTakesThreeConfirmationsAndReturnsToTheConsent) {
    Home(12);
    OpenMenu();
    Do({"tap MenuUIWindow.DelAccountBtn", "wait 0.5"});
    Cancel();
    EXPECT_TRUE(FindOpen("MenuUIWindow")) << "cancelling the first box reopens the menu";
    Do({"tap MenuUIWindow.DelAccountBtn", "wait 0.5"});
    Confirm();
    // The second box opens straight from the first agreement. Declining it leads to the home and
    // not to the menu, unlike the first box, so the menu has to be opened by hand for the next
    // round.
    Cancel();
    EXPECT_FALSE(FindOpen("BoxMessageWindow"));
    EXPECT_FALSE(FindOpen("MenuUIWindow")) << "cancelling the second box only closes it";
    EXPECT_FALSE(Preferences::GetString("AccountData").empty());

    OpenMenu();
    Do({"tap MenuUIWindow.DelAccountBtn", "wait 0.5"});
    Confirm();
    Confirm();
    EXPECT_FALSE(IsShown("BoxMessageWindow.CloseOneBtn")) << "the last box has one button";
    Confirm();
    Do("until UserLogin 10");
    // The record, the account and the login count are checked one by one, since a leftover in any
    // of them would let the title treat the next start as a returning player's.
    EXPECT_TRUE(Preferences::GetString("AccountData").empty());
    EXPECT_TRUE(Preferences::GetString("AccountID").empty());
    EXPECT_EQ(Preferences::GetInt("LoginNumber"), 0);
    Do({"tap UserLogin.NextBtn", "wait 1"});
    EXPECT_TRUE(FindOpen("CheckYSWindow")) << "a fresh start asks for consent again";
}

}  // namespace
}  // namespace Tolva
