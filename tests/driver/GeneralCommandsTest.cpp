// The driver's general commands against the real game, headless: what they answer and how they fail.
#include "engine/base/Clock.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

// Sets its options before the first command, as the tests that need other options do.
class GeneralCommandsTest : public GameTest {
protected:
    GeneralCommandsTest() {
        options.offline = true;
        options.game.mode = GameMode::Local;
    }
};

TEST_F(GeneralCommandsTest, LooksAtTheOpenWindowsAndTheirWidgets) {
    Do("until LoadingGame 5");
    EXPECT_EQ(Do("windows")["windows"].ToString(), R"(["LoadingGame"])");
    const std::string tree = Do("tree")["widgets"].ToString();
    EXPECT_THAT(tree, testing::HasSubstr("LoadingGame/Logo"));
    EXPECT_THAT(tree, testing::HasSubstr(R"("sprite":"bar")"));
}

TEST_F(GeneralCommandsTest, ReadsAndWritesPreferencesAndMovesTheCalendar) {
    // A missing key answers null, which a script can tell from an empty text.
    EXPECT_TRUE(Do("pref NoSuchKey")["value"].IsNull());
    Do("pref BgmVolume 0.5");
    // The value comes back as text, in quotes, even when it looks like a number.
    EXPECT_EQ(Do("pref BgmVolume")["value"].ToString(), R"("0.5")");
    // The value is the whole rest of the command, so the space in the name is kept.
    Do("pref InitName Ada Lovelace");
    EXPECT_EQ(Do("pref InitName")["value"].ToString(), R"("Ada Lovelace")");
    const DateTime before = Clock::UtcNow();
    Do("clock 3600");
    // The exact match holds only because the calendar moves by the command alone, not with real
    // time.
    EXPECT_EQ((Clock::UtcNow() - before).Ticks(), TimeSpan::FromSeconds(3600).Ticks());
}

TEST_F(GeneralCommandsTest, CountsFramesFaultsAndWhatIsMissing) {
    // The shot is what makes the headless game draw, so the count of draw calls below depends on
    // it.
    Do({"wait 1", "shot " + (BuildFolder() / "shots/driver-stats.png").string()});
    const Json stats = Do("stats");
    // One second of waiting runs at least 60 frames.
    EXPECT_GE(stats["frames"].AsInt(), 60);
    EXPECT_EQ(stats["faults"].AsInt(), 0);
    EXPECT_EQ(stats["missing"].ToString(), "[]");
    EXPECT_GT(stats["draw_calls"].AsInt(), 0) << "the shot drew a frame";
    EXPECT_GT(stats["objects"].AsInt(), 0);
    EXPECT_GT(stats["rss_mb"].AsDouble(), 0);
    EXPECT_GE(stats["logic_ms_p99"].AsDouble(), 0);
    EXPECT_GE(stats["logic_ms_mean"].AsDouble(), 0);
}

TEST_F(GeneralCommandsTest, FailsWithAReasonForWhatCannotBeDone) {
    EXPECT_THAT([&] { Do("fly away"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("no command")));
    // The window never opens, so the command has to give up after its half second.
    EXPECT_THAT([&] { Do("until ReconnectWindow 0.5"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("did not open")));
}

TEST_F(GeneralCommandsTest, TapsOnlyWhatThePlayerCouldReach) {
    // A wrong key brings up the error box that this test taps on.
    options.game.bundleKey = "wrong1";
    Do("until SuperBoxMessageWindow 5");
    // The failure names the button, so a script's author can see which tap went wrong.
    EXPECT_THAT([&] { Do("tap SuperBoxMessageWindow.OkBtn"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("OkBtn")));
    // This tap is accepted and does not throw, yet the box stays.
    Do("tap SuperBoxMessageWindow.CloseOneBtn");
    EXPECT_TRUE(FindOpen("SuperBoxMessageWindow")) << "the configuration-error box cannot be dismissed";
}

}  // namespace
}  // namespace Tolva
