// Rockets beyond what their blasts hit: a rocket told no direction.
#include "board/BoardEffects.h"
#include "pieces/effects/RocketFly.h"
#include "tests/pieces/PieceBoard.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

class FlightTest : public PieceBoard {
protected:
    void OpenQuiet() {
        Open(R"(moves 10
goals stone-cat:6
colours yellow green
spawners none
legend C=stone-cat P=plane
board
  C C C
  C C P
)");
    }
};

TEST_F(FlightTest, ARocketOfNoKnownDirectionFliesOnAsItLastFlewAndGoesBackToItsPool) {
    OpenQuiet();
    // Far from the board, where it hits nothing.
    constexpr Vec2 Away{3000, 3000};
    RocketFly::Launch(Match(), Away, RocketDirection::Left, {0, 0});
    const Ref<RocketFly> rocket = FindOpen<RocketFly>();
    ASSERT_TRUE(rocket);
    ASSERT_TRUE(Game().RunUntil([&] { return !rocket->GetNode().IsActiveInHierarchy(); }, 2));

    RocketFly::Launch(Match(), Away, 7, {0, 0});
    ASSERT_EQ(FindOpen<RocketFly>(), rocket) << "the pool hands the same rocket out again";
    Game().Wait(0.1f);
    EXPECT_LT(rocket->GetLocalPosition().x, Away.x) << "still on its way left";
    EXPECT_EQ(rocket->GetLocalPosition().y, Away.y);
    EXPECT_EQ(rocket->GetNode().GetRotation(), 90);
    EXPECT_TRUE(Game().RunUntil([&] { return !rocket->GetNode().IsActiveInHierarchy(); }, 2))
        << "its half second is up";
    Do("settle");
}

}  // namespace
}  // namespace Tolva
