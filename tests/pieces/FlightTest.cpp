// Rockets and the plane that carries a bomb, beyond what their blasts hit: a rocket told no direction, and the
// carrier's event that orders the two bombs it holds.
#include "board/BoardEffects.h"
#include "engine/anim/Animator.h"
#include "engine/templates/Templates.h"
#include "pieces/effects/BombPlaneFly.h"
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

TEST_F(FlightTest, TheCarriersDepthEventOrdersItsTwoBombsWhenItNamesTwoDepths) {
    OpenQuiet();
    for (const std::string_view name : {"BombPlaneFly", "BombTNTFly"}) {
        SCOPED_TRACE(name);
        const Ref<Node> plane = Templates::Instantiate(Templates::Load(fmt::format("MatchThree/MatchEffect/{}", name)));
        const Ref<Node> first = plane->Find("Plane/sprite01"), second = plane->Find("Plane/sprite02");
        ASSERT_TRUE(first && second);
        // As the plane's animator hands an event out: a fault when no component of the node takes it.
        const auto fire = [&](std::string_view text) {
            const AnimationEvent event{.name = "SetDepth", .argument = std::string(text)};
            bool taken = false;
            for (const auto& component : plane->Components()) taken |= component->OnAnimationEvent(event);
            return taken;
        };
        struct Case {
            std::string_view text;
            int first, second;
        };
        const int was1 = first->GetDepth(), was2 = second->GetDepth();
        for (const Case c : {Case{"x,2", was1, was2}, Case{"4", was1, was2}, Case{"", was1, was2}, Case{"5,1", 5, 1},
                             Case{"2,6,9", 2, 6}}) {
            SCOPED_TRACE(c.text);
            EXPECT_TRUE(fire(c.text));
            EXPECT_EQ(first->GetDepth(), c.first);
            EXPECT_EQ(second->GetDepth(), c.second);
        }
        plane->Destroy();
    }
}

}  // namespace
}  // namespace Tolva
