// Levels played out by the driver's player, with and without start boosters: each ends, with no fault. The cases are
// games that once hung or stopped; scripts/soak-levels plays every level over fifty seeds.
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

struct Game {
    const char* name;
    const char* level;
    uint64_t seed;
};

class AutoplaySliceTest : public GameTest, public testing::WithParamInterface<Game> {};

TEST_P(AutoplaySliceTest, TheLevelEndsWithNoFault) {
    options.offline = true;
    options.seed = GetParam().seed;
    Do(fmt::format("level {}", GetParam().level));
    const std::string result = Do("autoplay")["result"].AsString();
    EXPECT_TRUE(result == "won" || result == "lost") << result;
    EXPECT_EQ(Do("stats")["faults"].AsInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplaySliceTest,
                         testing::Values(Game{"FirstLevel", "1", 1},
                                         Game{"StartBoostersStillAppearing", "13 boosters", 16},
                                         Game{"BlastOnAFailedSwap", "41", 34},
                                         Game{"LastLevelWithBoosters", "60 boosters", 3},
                                         Game{"EventLevel", "event-two 90 boosters", 5}),
                         [](const testing::TestParamInfo<Game>& info) { return info.param.name; });

}  // namespace
}  // namespace Tolva
