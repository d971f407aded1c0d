// After random input, taps on close, back and next controls alone lead back home: no screen is without a way out.
// scripts/monkey runs the long form of these under the sanitizers.
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

// A tip comes and goes by itself; a player still on the first level has the first-level home instead of the main one.
constexpr std::string_view Home =
    "ActivityMnager GameManager PlayZone GameMainUI MainTitleUI FlyTipsWindow NewGameMainUI";
constexpr std::string_view StartRoad = "UserLogin NewChangerNameWindow StartMovie SystemHelpPart MatchManager";

struct Monkeying {
    const char* name;
    uint64_t seed;
    const char* start;  // Where the random input begins.
    bool onTheRoad;     // A fresh profile may still be on the start-up road when the input ends.
};

class WayOutTest : public GameTest, public testing::WithParamInterface<Monkeying> {};

TEST_P(WayOutTest, RandomInputLeavesAWayHome) {
    options.seed = GetParam().seed;
    Do(GetParam().start);
    Do("monkey 200");
    const Json out =
        Do(fmt::format("way-out {}{}{}", Home, GetParam().onTheRoad ? " " : "", GetParam().onTheRoad ? StartRoad : ""));
    EXPECT_LT(out["taps"].AsInt(), 40);
    EXPECT_EQ(Do("stats")["faults"].AsInt(), 0);
}

// Seed 6 leaves a board open, whose way out is its menu's leave button and the box that asks; so does seed 8 on the
// first level, whose menu leads back to the first-level home.
INSTANTIATE_TEST_SUITE_P(Profiles, WayOutTest,
                         testing::Values(Monkeying{"FromABoardByItsMenu", 6, "home 8", false},
                                         Monkeying{"FromTheFirstLevelBoard", 8, "home 1", false},
                                         Monkeying{"FromTheHomeScreen", 9, "home 30", false},
                                         Monkeying{"FromAFreshStart", 2, "wait 3", true}),
                         [](const testing::TestParamInfo<Monkeying>& info) { return info.param.name; });

// The win streak's window has no control but its "Got it": a player taps that, and so does the way out.
class WayOutWindowTest : public GameTest {};

TEST_F(WayOutWindowTest, AcknowledgesAWindowWithNothingElseToTap) {
    Do({"home 30", "tap GameMainUI.GameBtn", "until EnterMatchWindow 5"});
    if (!FindOpen("ActivityContinueSuccessWindow")) Do({"tap EnterMatchWindow.ActivityHelpBtn", "wait 0.5"});
    ASSERT_TRUE(FindOpen("ActivityContinueSuccessWindow")) << "the streak's window over the level start";
    const Json out = Do(fmt::format("way-out {}", Home));
    EXPECT_FALSE(FindOpen("ActivityContinueSuccessWindow"));
    EXPECT_FALSE(FindOpen("EnterMatchWindow"));
    EXPECT_LE(out["taps"].AsInt(), 3);
}

TEST(WayOutCommandTest, FailsNamingWhatStaysOpen) {
    DriverOptions options;
    options.offline = true;
    Driver driver(options);
    driver.Run("wait 3");
    try {
        driver.Run("way-out GameMainUI");
        ADD_FAILURE() << "the title is no home screen";
    } catch (const Fault& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("UserLogin"));
    }
}

}  // namespace
}  // namespace Tolva
