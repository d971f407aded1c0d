// A new player's first session from installation on, as one story: nothing in it is set up behind the game's back.
#include "core/audio/Music.h"
#include "core/character/Live2DAniManager.h"
#include "core/resources/ResManager.h"
#include "data/tables/Cards.h"
#include "engine/assets/Package.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

using FirstDayTest = RoadTest;

// The order of taps follows the login: the first tap on NextBtn brings up the terms, and only
// after they are ticked and confirmed does the second one lead on to the video and the home.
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
    // The result is compared as JSON text, so the quotation marks are part of the expected value.
    EXPECT_EQ(Do("autoplay")["result"].ToString(), R"("won")");
    Do({"until MatchGameClear 20", "wait 1", "tap MatchGameClear.NextBtn", "until NewChangerNameWindow 5"});
    EXPECT_TRUE(FindOpen("GameMainUI")) << "after the first level the real home";
    Do({"tap NewChangerNameWindow.changeInputLabel", "type Ada", "tap NewChangerNameWindow.CloseBtn", "wait 1"});
    ASSERT_FALSE(FindOpen("NewChangerNameWindow"));
    // Read before the restart, to be compared with the ID that the title then shows. Zero would
    // mean that no ID was given.
    const int64_t user = Player().UserID;
    ASSERT_NE(user, 0);

    // From here on, the name, the level and the ID have to come from what was saved. The terms are
    // not asked for again, so one tap on NextBtn leads home.
    Game().Restart();
    Do("until UserLogin");
    EXPECT_EQ(TextOf("UserLogin.idTxt"), "ID:EN_" + std::to_string(user));
    Do({"tap UserLogin.NextBtn", "until GameMainUI"});
    EXPECT_EQ(Player().RoleName, "Ada");
    EXPECT_EQ(Player().CurNumber, 2);
    EXPECT_EQ(TextOf("GameMainUI.PlayLabel"), "Level 2");
    EXPECT_FALSE(FindOpen("NewChangerNameWindow"));
}

TEST_F(FirstDayTest, TheWayHomeWritesNoErrorAndTheCastComesFromItsOwnBundles) {
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns. No fatal assertion stands between adding and removing it.
    const int listener = Log::AddListener([&](std::string_view line, LogKind kind) {
        if (kind == LogKind::Error || kind == LogKind::Exception) errors.emplace_back(line);
    });
    Do({"until UserLogin", "tap UserLogin.NextBtn", "wait 0.3", "tap CheckYSWindow.OnClickSelectAllBtn",
        "tap CheckYSWindow.OnOKBtn", "wait 0.3", "tap UserLogin.NextBtn", "wait 1", "tap UserLogin.SkipVideoBtn",
        "until NewGameMainUI", "wait 1"});
    Log::RemoveListener(listener);
    EXPECT_THAT(errors, testing::IsEmpty());

    const ResManager& cache = *Global::GameResManager;
    for (const RowPtr<CardDataVO> card : Global::CardDataVODict) {
        for (const std::string& model : {card->Live2DModelA, card->Live2DModelC}) {
            // Either one proves the load: a bundle may still be waiting in the cache, or it may
            // already have been turned into a model and released.
            EXPECT_TRUE(cache.GetAssetBundle(model) || cache.GetObjectLive2D(model)) << model << " was loaded";
            // A loose file of the same name could hide a bundle that failed to load, so none may
            // exist in the package.
            EXPECT_FALSE(std::filesystem::exists(Package::Resource("Live2D/" + model, ".xml")))
                << model << " has no other way in";
        }
    }
    // The partner on screen is the case where the model has been built, so here the object must be
    // in the cache and its bundle must be gone.
    const Ref<Live2DAniManager> view = FindControl("NewGameMainUI.ModelAni")->GetComponent<Live2DAniManager>();
    const std::string partner = view->GetAssetBundleName();
    EXPECT_TRUE(view->GetModel()) << partner;
    EXPECT_TRUE(cache.GetObjectLive2D(partner)) << "built from its bundle, which the cache then lets go of";
    EXPECT_FALSE(cache.GetAssetBundle(partner));
}

}  // namespace
}  // namespace Tolva
