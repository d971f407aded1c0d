// The real game from its start: the loading screen unscrambles the two bundles and reads the start-up tables, a
// wrong key stops it with the configuration-error box, and a tap sparkles where it lands.
#include "core/Global.h"
#include "core/Super.h"
#include "core/resources/ResManager.h"
#include "core/text/Languages.h"
#include "core/ui/GameScreen.h"
#include "core/ui/UserControl.h"
#include "data/tables/Cards.h"
#include "data/tables/Goods.h"
#include "data/tables/Help.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "net/loading/LoadingGame.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

// Starts the real game offline and watches its first seconds: the loading screen, the frame step
// and the tap effect. Options may be changed until the first call that starts the game, which is
// why a case sets its bundle key before it runs the loading screen.
class StartupTest : public GameTest {
protected:
    StartupTest() {
        options.offline = true;
        options.game.mode = GameMode::Local;
    }

    // Takes the loading screen's report before the title would open, so that the screen is tested alone.
    bool RunLoadingScreen() {
        Game();
        const Ref<LoadingGame> loading = Super::loadingGame;
        EXPECT_TRUE(loading);
        bool done = false;
        // Replaces the screen's own report handler, so the report with ID 0 ends here and the
        // title isn't opened. Other reports leave the flag false.
        loading->DPSelectedItem = [&](Ref<Object>, const DPSelectedItemEventArgs& args) { done = args.ID == 0; };
        // Stops at the report or after 10 seconds. With a wrong key no report comes, and running
        // out of time is then the expected outcome, returned as false.
        Game().RunUntil([&] { return done; }, 10);
        progress = loading ? loading->GetProgress() : 0;
        return done;
    }

    float progress = 0;
};

// A game screen whose scene-camera step throws, for the frame step to catch.
class BrokenScreen final : public UserControl, public GameScreen {
public:
    int onRenderScene() override {
        // Counted before the failure, so the count tells how many frames reached this step even
        // though none of them finished it.
        ++steps;
        Fail("the scene step broke");
    }
    void ClearScene() override {}

    int steps = 0;
};

TEST_F(StartupTest, TheLoadingScreenReadsTheTablesBehindAFullBar) {
    ASSERT_TRUE(RunLoadingScreen());
    EXPECT_EQ(progress, 1);
    EXPECT_GT(Global::LangDict.size(), 0u);
    EXPECT_GT(Global::CardDataVODict.size(), 0u);
    EXPECT_GT(Global::GoodsDataVODict.size(), 0u);
    EXPECT_GT(Global::HelpDataDict.size(), 0u) << "the last of the eleven";
    // The tables come from one bundle and the levels from another, so this shows that the second
    // one was opened as well.
    EXPECT_TRUE(Global::GameResManager->GetAssetBundle("MatchLevelAB"));
}

TEST_F(StartupTest, AWrongBundleKeyStopsAtTheConfigurationErrorBox) {
    options.game.bundleKey = "wrong1";
    EXPECT_FALSE(RunLoadingScreen()) << "no report, so no title behind a broken start";
    EXPECT_TRUE(FindOpen("SuperBoxMessageWindow"));
    // The box names the bundle that could not be read.
    EXPECT_THAT(TextOf("SuperBoxMessageWindow.ui_mainLabel"), testing::HasSubstr("ResourcesAB"));
    Shot("startup-wrong-key");
}

// Needs no running game: it reads the packed file itself. Neither a field name nor a table name
// may appear in the raw bytes.
TEST(BundleFileTest, HoldsNoReadableJson) {
    const std::string bytes = Files::Read(PackageFolder() / "en/Files/ResLocal/ResourcesAB_android.ab");
    EXPECT_EQ(bytes.find("\"ID\""), std::string::npos);
    EXPECT_EQ(bytes.find("Languages.json"), std::string::npos);
    // Scramble with the same key also undoes the scrambling, so one function serves for packing
    // and opening. The table must then be found under its name, with the readable field inside.
    const Bundle bundle = Bundle::FromBytes(Bundle::Scramble(bytes, DefaultBundleKey), "ResourcesAB");
    ASSERT_TRUE(bundle.Find("Languages.json"));
    EXPECT_NE(bundle.Find("Languages.json")->find("\"ID\""), std::string::npos);
}

TEST_F(StartupTest, AFailureOfTheFrameStepIsWrittenAsInformationAndTheNextFrameStartsAfresh) {
    Game().Wait(0.2f);
    const Ref<BrokenScreen> screen = Node::Create("BrokenScreen")->AddComponent<BrokenScreen>();
    // Puts the failing screen where the frame step looks for the current game screen, with input
    // enabled.
    Super::MainGameMgr = screen;
    Global::DisableInput = false;
    std::vector<LogKind> kinds;
    // The listener writes to a local list, so it is removed before the case ends. It keeps just
    // the lines about this failure, since other parts of the game may log too.
    const int listener = Log::AddListener([&](std::string_view line, LogKind kind) {
        if (line.find("the scene step broke") != std::string_view::npos) kinds.push_back(kind);
    });
    Game().RunFrames(2);
    Log::RemoveListener(listener);
    // Input and the screen slot are put back before the checks, so no later frame runs the failing
    // step again.
    Global::DisableInput = true;
    Super::MainGameMgr = nullptr;
    // Two frames give two steps: the failure in the first must not end the loop or keep the second
    // from running. Each one leaves one information line and one fault.
    EXPECT_EQ(screen->steps, 2);
    EXPECT_THAT(kinds, testing::ElementsAre(LogKind::Info, LogKind::Info));
    EXPECT_EQ(Faults::Count(), 2) << "each is still counted as a fault";
    Faults::Reset();
}

TEST_F(StartupTest, ATapSparklesWhereItLands) {
    Game().Wait(0.2f);
    Shot("startup-loading");
    Do("click 270 600");
    const Ref<Node> effect = Global::MouseDownEffect;
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->IsActiveSelf());
    // The click is given in window pixels and the effect is placed in world units. Turning its
    // position back into pixels must give the clicked point to within one pixel.
    EXPECT_NEAR(WorldToWindow(effect->GetPosition()).x, 270, 1);
    EXPECT_NEAR(WorldToWindow(effect->GetPosition()).y, 600, 1);
    Shot("startup-tap");
}

}  // namespace
}  // namespace Tolva
