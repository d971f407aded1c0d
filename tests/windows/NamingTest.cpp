// The first naming: what a name may hold, and the registration with the game server.
#include "engine/storage/Preferences.h"
#include "tests/game/RoadTest.h"
#include "windows/account/NewChangerNameWindow.h"

namespace Tolva {
namespace {

// The limit counts UTF-16 units and is applied before unwanted characters are dropped. In the last
// case the eight digits and the emoji's two units fill the ten, so 90 is cut first, then the emoji
// goes and 12345678 remains. Dropping first would have kept 1234567890. The plain space is
// removed, but the no-break space stays.
TEST(NameFilterTest, KeepsTenUnitsWithoutSpacesOrWhatANameCannotShow) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Mira", "Mira"},
        {"Elevenchars", "Elevenchar"},
        {"Mi ra", "Mira"},
        {"   ", ""},
        {"🙂🙂", ""},
        {"A✂B", "AB"},
        {"ミラ\u00a0", "ミラ\u00a0"},
        {"12345678🙂90", "12345678"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(NewChangerNameWindow::FilterName(typed), kept) << typed;
}

class NamingTest : public RoadTest {
protected:
    // CloseBtn is the confirming button here, and the second of waiting after it leaves time for
    // the answer to the registration.
    void Name(std::string_view name) {
        Do({"tap NewChangerNameWindow.changeInputLabel", fmt::format("type {}", name),
            "tap NewChangerNameWindow.CloseBtn", "wait 1"});
    }
};

TEST_F(NamingTest, AnEmptyNameIsRefusedAndAGoodOneRegisters) {
    Home(1);
    Do({"tap NewGameMainUI.PlayBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "wait 0.5"});
    // The clear is raised on the match manager directly, so no level has to be played. Closing the
    // result window is what then brings up the naming window.
    Zone().levels.matchManager->Raise(BoardEvent::Cleared, {.IDType = 1, .Text = "0,15"});
    Do({"wait 1", "tap MatchGameClear.CloseBtn", "until NewChangerNameWindow 5"});
    Do({"tap NewChangerNameWindow.CloseBtn", "wait 0.3"});
    EXPECT_TRUE(FindOpen("NewChangerNameWindow")) << "the window cannot be left without a name";
    // UserID stays 0 until a registration succeeds, so this shows that the refused empty name
    // created no account.
    EXPECT_EQ(Player().UserID, 0);
    Name("Mira");
    EXPECT_FALSE(FindOpen("NewChangerNameWindow"));
    EXPECT_EQ(Player().RoleName, "Mira");
    EXPECT_EQ(Player().RoleNewChangeName, 1);
    EXPECT_NE(Player().accoundStr, "0");
    // The account must also reach the stored preferences, and must be the same one the player
    // record holds.
    EXPECT_EQ(Preferences::GetString("AccountID"), Player().accoundStr);
}

TEST_F(NamingTest, WithoutTheServerTheWindowWaitsForAnotherTry) {
    // Set before Home, so that the whole way to the naming window already runs without a server.
    options.offline = true;
    Home(1);
    Do({"tap NewGameMainUI.PlayBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "wait 0.5"});
    Zone().levels.matchManager->Raise(BoardEvent::Cleared, {.IDType = 1, .Text = "0,15"});
    Do({"wait 1", "tap MatchGameClear.CloseBtn", "until NewChangerNameWindow 5"});
    Name("Mira");
    // The window stays open and both player fields stay 0, so the name can be sent again from the
    // same place.
    EXPECT_TRUE(FindOpen("NewChangerNameWindow"));
    EXPECT_EQ(Player().UserID, 0);
    EXPECT_EQ(Player().RoleNewChangeName, 0) << "the name is stored only once the server has given an account";
}

}  // namespace
}  // namespace Tolva
