// A short slice of the long session that `puzzle-bench memory` runs: once warm, more levels and log-outs leave no
// more live objects behind.
#include "tests/support/GameTest.h"
#include "tools/driver/Soak.h"

namespace Tolva {
namespace {

class SoakTest : public GameTest {};

TEST_F(SoakTest, LevelsAndLogOutsLeaveNoObjectsBehind) {
    Soak soak(Game());
    // The first level and log-out fill the caches and the pools.
    soak.Play(2, 2);
    const Soak::Sample warm = soak.Now();
    soak.Play(6, 2);
    const Soak::Sample after = soak.Now();
    EXPECT_EQ(after.logOuts, 4);
    EXPECT_LE(after.objects, warm.objects + warm.objects / 100)
        << "from " << warm.objects << " after " << warm.levels << " levels to " << after.objects << " after "
        << after.levels;
}

}  // namespace
}  // namespace Tolva
