// The title screen as a new player meets it: consent, a new record, the start movie, and the way back.
#include "core/Global.h"
#include "data/player/RoleData.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/MoviePlayer.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/GameTest.h"
#include "windows/title/CheckYSWindow.h"
#include "windows/title/UserLogin.h"

namespace Tolva {
namespace {

class TitleTest : public GameTest {
protected:
    // Brings the title to the point where a start can follow. The first tap on NextBtn only opens
    // the consent window, so a test must tap it again afterwards to begin the game.
    void Consent() {
        Do({"until UserLogin", "tap UserLogin.NextBtn", "wait 0.3", "tap CheckYSWindow.OnClickSelectAllBtn",
            "tap CheckYSWindow.OnOKBtn", "wait 0.3"});
    }
};

// Follows one new player through the whole first start. The order matters: no record may exist
// while consent is still open, and the record must be there before the movie is over.
TEST_F(TitleTest, AFirstStartAsksForConsentThenMakesARecordAndPlaysTheMovie) {
    Do({"until UserLogin", "tap UserLogin.NextBtn", "wait 0.3"});
    EXPECT_TRUE(FindOpen("CheckYSWindow")) << "the first tap asks for consent";
    EXPECT_FALSE(Preferences::HasKey("AccountData"));

    Do({"tap CheckYSWindow.OnClickSelectAllBtn", "tap CheckYSWindow.OnOKBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("CheckYSWindow"));
    EXPECT_EQ(Preferences::GetInt("AgreeGameRule"), 1);

    // The same button now starts the game. The flashes before the movie take about 0.5 s, so 0.7 s
    // lands inside the movie.
    Do({"tap UserLogin.NextBtn", "wait 0.7"});
    // Do throws when a tap can't reach its control, so the exception itself is the proof that the
    // button is covered.
    EXPECT_THAT([&] { Do("tap UserLogin.InheritanceBtn"); }, testing::Throws<std::exception>())
        << "the movie covers the title's buttons";
    Do("wait 0.5");
    ASSERT_TRUE(Preferences::HasKey("AccountData")) << "the record is saved before the movie";
    EXPECT_EQ(Player().UserID, 0);
    EXPECT_EQ(Player().accoundStr, "0");
    EXPECT_EQ(Player().CurNumber, 1);
    EXPECT_EQ(Player().Gold, 1000);
    EXPECT_EQ(Player().TiLi, Player().GetTiLiMax());
    // Asserted rather than expected, since the next line indexes the first card and an empty list
    // would have none.
    ASSERT_EQ(Player().GetCardList().size(), 1u);
    EXPECT_EQ(Player().GetCardList()[0].Using, 1);

    // Skipping counts as watching: StartVideo is stored just as when the movie runs to its end.
    Do({"tap UserLogin.SkipVideoBtn", "until NewGameMainUI"});
    EXPECT_EQ(Preferences::GetInt("StartVideo"), 1);
    EXPECT_FALSE(FindOpen("GameMainUI")) << "the first level has a home of its own, without a title bar";
    EXPECT_FALSE(FindOpen("MainTitleUI"));
}

TEST_F(TitleTest, TheStartMoviePlaysOnceAtItsOwnSpeedAndItsEndStartsTheGame) {
    Consent();
    Do({"tap UserLogin.NextBtn", "wait 1.5"});
    const Ref<MoviePlayer> movie = FindControl("UserLogin.video")->GetComponent<MoviePlayer>();
    ASSERT_TRUE(movie);
    EXPECT_TRUE(movie->IsPlaying()) << "the packaged movie opens: " << movie->GetUrl();
    EXPECT_EQ(movie->GetUrl().filename(), "StartVedio.mp4");
    // 1.5 s were waited after the tap and about 0.5 s of them went to the flashes, which leaves
    // 1.0 s of movie.
    EXPECT_NEAR(movie->GetTime(), 1.0, 0.1) << "on game time, at speed 1, from the end of the flashes";
    Shot("title-start-movie");
    // Now about 6 s into the movie. StartVideo is still absent, so beginning to play does not mark
    // it as watched.
    Do("wait 5");
    EXPECT_TRUE(movie->IsPlaying()) << "it lasts about eight seconds";
    EXPECT_FALSE(Preferences::HasKey("StartVideo"));

    Do("until NewGameMainUI");
    EXPECT_EQ(Preferences::GetInt("StartVideo"), 1) << "the end of the movie counts as watched";
    EXPECT_FALSE(FindOpen("UserLogin"));
}

// The movie keeps its own shape and covers the screen in whatever window it plays, also after the window changes.
TEST_F(TitleTest, TheStartMovieFitsTheWindowAgainAfterAResize) {
    // At 3:4 the window is wider than the 9:16 movie. Filling a width of 720 takes a height of
    // 1280 against the window's 960, so the top and bottom overflow and the whole movie can't be
    // seen.
    options.game.windowSize = {720, 960};
    Consent();
    Do({"tap UserLogin.NextBtn", "wait 1"});
    const Ref<Picture> movie = FindControl("UserLogin.video")->GetComponent<MoviePlayer>();
    ASSERT_TRUE(movie);
    // Covering keeps one side to the screen's; a 9:16 screen shows the whole movie, so no caption loses a letter.
    const auto expectCovering = [&](std::string_view window, bool whole) {
        const Vec2 shown = movie->GetSize(), screen = UIRoot::VisibleSize();
        EXPECT_NEAR(shown.x / shown.y, 540.0f / 960, 1e-3) << window << ": the movie's own shape";
        // The smaller ratio being 1 means that one side is flush with the screen and the other is
        // at least as long, so no edge stays bare.
        EXPECT_NEAR(std::min(shown.x / screen.x, shown.y / screen.y), 1, 1e-3) << window << ": covering the screen";
        if (whole) EXPECT_NEAR(std::max(shown.x / screen.x, shown.y / screen.y), 1, 1e-3) << window << ": and no more";
    };
    expectCovering("3:4", false);
    // All three sizes are 9:16, as 360 / 640 = 540 / 960 = 0.5625, so both ratios must come to 1.
    for (const Vec2i& window : {Vec2i{540, 960}, Vec2i{360, 640}, Vec2i{1080, 1920}}) {
        Screen::SetWindowSize(window);
        // Some game time has to pass after the resize before the new layout is measured.
        Do("wait 0.05");
        expectCovering(fmt::format("{}x{}", window.x, window.y), true);
    }
    Shot("title-start-movie-resized");
}

TEST_F(TitleTest, TheConsentWindowWantsEveryBoxTicked) {
    Do({"until UserLogin", "tap UserLogin.NextBtn", "wait 0.3"});
    // Looks the button up afresh at each call, as its sprite changes with the boxes: gray while OK
    // is refused.
    const auto ok = [] { return FindControl("CheckYSWindow.OnOKBtn")->GetComponent<Sprite>()->GetSpriteName(); };
    EXPECT_EQ(ok(), "gray");
    Do({"tap CheckYSWindow.OnClickSelectBtn", "tap CheckYSWindow.OnClickSelectBtn1", "tap CheckYSWindow.OnOKBtn"});
    EXPECT_TRUE(FindOpen("CheckYSWindow")) << "OK with a box unticked does nothing";
    EXPECT_EQ(ok(), "gray");
    Do("tap CheckYSWindow.OnClickSelectBtn2");
    EXPECT_TRUE(FindOpen<CheckYSWindow>()->AllTicked()) << "the third box ticks the box for all";
    EXPECT_EQ(ok(), "Button-confirm");
    // A second tap on a box unticks it, which must also take back the tick for all and the confirm
    // sprite.
    Do("tap CheckYSWindow.OnClickSelectBtn1");
    EXPECT_FALSE(FindOpen<CheckYSWindow>()->AllTicked());
    EXPECT_EQ(ok(), "gray");
    Do({"tap CheckYSWindow.Btn01", "wait 0.3"});
    EXPECT_THAT(TextOf("UserRuleWindow.MainLabel"), testing::HasSubstr("Tolva"));
    Do({"tap UserRuleWindow.ReturnBtn", "wait 0.3", "tap CheckYSWindow.CloseBtn", "wait 0.3"});
    // Compares the full list, so a rules window left open behind the title would fail here too.
    // Closing without OK must leave AgreeGameRule unset.
    EXPECT_EQ(Do("windows")["windows"].ToString(), R"(["UserLogin"])");
    EXPECT_EQ(Preferences::GetInt("AgreeGameRule"), 0);
}

TEST_F(TitleTest, AStoredRecordSkipsTheMovieAndTheTransferButtonWaitsOutAStart) {
    Consent();
    Do({"tap UserLogin.NextBtn", "wait 1", "tap UserLogin.SkipVideoBtn", "until NewGameMainUI"});
    // Stored before the restart, because the title that opens afterwards builds its label from it.
    Preferences::SetString("AccountUserID", "4242");
    Game().Restart();
    Do("until UserLogin");
    EXPECT_EQ(TextOf("UserLogin.idTxt"), "ID:EN_4242");
    std::vector<int> raised;
    // The handler goes on the title opened after the restart and records the ID of each event, 2
    // for the transfer button.
    FindOpen<UserLogin>()->DPSelectedItem = [&](Ref<Object>, const DPSelectedItemEventArgs& args) {
        raised.push_back(args.ID);
    };
    Do("tap UserLogin.InheritanceBtn");
    EXPECT_EQ(raised, std::vector<int>{2}) << "before a start the transfer button is heard";
    raised.clear();
    Do("tap UserLogin.NextBtn");
    // During the flashes the title is about to go: a transfer started now would be cut off.
    Do("tap UserLogin.InheritanceBtn");
    EXPECT_TRUE(raised.empty());
    Do("until NewGameMainUI");
    EXPECT_EQ(Preferences::GetInt("StartVideo"), 1) << "no second movie";
}

TEST(TitleLabelsTest, SayTheModeTheVersionAndThePlayersId) {
    EXPECT_EQ(UserLogin::VersionText(GameMode::FormalPack, "1.2.0"), "F_F_Ver: 1.2.0");
    EXPECT_EQ(UserLogin::VersionText(GameMode::Local, "1.2.0"), "T_F_Ver: 1.2.0");
    // The id is passed as text, so its leading zeros survive.
    EXPECT_EQ(UserLogin::IdText(AppLanguages::JP, "000001"), "ID:JP_000001");
}

}  // namespace
}  // namespace Tolva
