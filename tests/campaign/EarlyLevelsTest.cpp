// The first ten story levels teach the game and must be won by nearly everyone: the driver's player, without
// boosters, wins at least nine of them for each seed. `tools/balance/balance` measures the whole story.
#include <fmt/format.h>

#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

constexpr int EarlyLevels = 10;
constexpr int LeastWon = 9;

class EarlyLevelsTest : public GameTest, public testing::WithParamInterface<uint64_t> {
protected:
    EarlyLevelsTest() {
        options.offline = true;
        options.seed = GetParam();
    }
};

TEST_P(EarlyLevelsTest, AreWonNineTimesInTen) {
    int won = 0;
    std::string lost;
    for (int level = 1; level <= EarlyLevels; ++level) {
        Do(fmt::format("level {}", level));
        const Json result = Do("autoplay");
        if (result["result"].Text() == "won") {
            ++won;
        } else {
            lost += fmt::format(" {}", level);
        }
    }
    EXPECT_GE(won, LeastWon) << "lost:" << lost;
}

INSTANTIATE_TEST_SUITE_P(Seeds, EarlyLevelsTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<uint64_t>& info) {
                             return fmt::format("Seed{}", info.param);
                         });

}  // namespace
}  // namespace Tolva
