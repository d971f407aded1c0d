// A new player's first session from installation on, as one story: nothing in it is set up behind the game's back.
#include "core/audio/Music.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

using FirstDayTest = RoadTest;

TEST_F(FirstDayTest, FromTheTitleThroughTheFirstLevelToANameThatARestartKeeps) {
    Do({"until UserLogin", "tap UserLogin.NextBtn", "wait 0.3", "tap CheckYSWindow.Btn01", "wait 0.3"});
    EXPECT_THAT(TextOf("UserRuleWindow.MainLabel"), testing::HasSubstr("Tolva")) << "the terms can be read";
    Do({"tap UserRuleWindow.CloseBtn", "wait 0.3", "tap CheckYSWindow.OnClickSelectAllBtn", "tap CheckYSWindow.OnOKBtn",
        "wait 0.3", "tap UserLogin.NextBtn", "wait 1", "tap UserLogin.SkipVideoBtn", "until NewGameMainUI"});

    Do("wait 2");
    ASSERT_TRUE(Global::Live2DAudioSource->clip);
    EXPECT_THAT(Global::Live2DAudioSource->clip->Name(), testing::StartsWith("voice_mirafox_talk"))
        << "the partner, a fox at first, babbles in her own voice";
    Do({"wait 2", "tap NewGameMainUI.PlayBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "settle"});
    Do("swap 4 3 4 4");
    EXPECT_EQ(Do("autoplay")["result"].ToString(), R"("won")");
    Do({"until MatchGameClear 20", "wait 1", "tap MatchGameClear.NextBtn", "until NewChangerNameWindow 5"});
    EXPECT_TRUE(FindOpen("GameMainUI")) << "after the first level the real home";
    Do({"tap NewChangerNameWindow.changeInputLabel", "type Ada", "tap NewChangerNameWindow.CloseBtn", "wait 1"});
    ASSERT_FALSE(FindOpen("NewChangerNameWindow"));
    const int64_t user = Player().UserID;
    ASSERT_NE(user, 0);

    Game().Restart();
    Do("until UserLogin");
    EXPECT_EQ(TextOf("UserLogin.idTxt"), "ID:EN_" + std::to_string(user));
    Do({"tap UserLogin.NextBtn", "until GameMainUI"});
    EXPECT_EQ(Player().RoleName, "Ada");
    EXPECT_EQ(Player().CurNumber, 2);
    EXPECT_EQ(TextOf("GameMainUI.PlayLabel"), "Level 2");
    EXPECT_FALSE(FindOpen("NewChangerNameWindow"));
}

}  // namespace
}  // namespace Tolva
