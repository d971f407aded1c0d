// The building blocks of effects: curve points and the flight along them, the hue cycle, the random motion and the
// frame animation.
#include "core/Global.h"
#include "core/widgets/Bezier.h"
#include "core/widgets/ParticleSystemClipperOther.h"
#include "core/widgets/RadAnimator.h"
#include "core/widgets/RandomHsvColor.h"
#include "core/widgets/SpriteAni.h"
#include "engine/anim/Animator.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

using EffectHelpersTest = EngineTest;

// The points lie at t = i / count for i from 1 to count. With two, t = 0.5 gives 0.25 * (0, 0) +
// 0.5 * (1, 1) + 0.25 * (2, 0) = (1, 0.5), and t = 1 gives the end itself. A count of 0 gives an
// empty list.
TEST(BezierTest, SamplesTheCurveAfterItsStart) {
    EXPECT_THAT(BezierUtils::GetBeizerList({0, 0}, {1, 1}, {2, 0}, 2), testing::ElementsAre(Vec2(1, 0.5f), Vec2(2, 0)));
    EXPECT_THAT(BezierUtils::GetBeizerList({0, 0}, {1, 1}, {2, 0}, 1), testing::ElementsAre(Vec2(2, 0)));
    EXPECT_THAT(BezierUtils::GetBeizerList({0, 0}, {1, 1}, {2, 0}, 0), testing::IsEmpty());
}

TEST_F(EffectHelpersTest, AFlightClosesOnEachPointAndReportsOnce) {
    const Ref<Node> coin = Make("<Node/>");
    const Ref<BezierMove> flight = coin->AddComponent<BezierMove>();
    flight->Init({0, 0}, {60, 60}, {120, 0}, coin, 10, 3);
    const Vec2 first = flight->GetPoints()[0];
    int done = 0;
    flight->Move([&] { ++done; });
    RunFrames();
    // The coin starts at the origin, so the length of the first point is the whole distance: 10 /
    // 60 = 1/6 of it is covered in one frame and 5/6 remains.
    EXPECT_NEAR(glm::distance(coin->GetPosition(), first), glm::length(first) * 5 / 6, 1e-3)
        << "a sixth of the way at speed 10 and 60 frames a second";
    // Move is called anew before each frame. The cap of 600 frames ends the loop even if the
    // flight never completes.
    for (int frame = 0; frame < 600 && !flight->IsComplete(); ++frame) {
        flight->Move([&] { ++done; });
        RunFrames();
    }
    // One more call after completion must not report again, so done is compared only after it.
    flight->Move([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_LT(glm::distance(coin->GetPosition(), Vec2(120, 0)), 0.1f);
}

TEST_F(EffectHelpersTest, TheHueTurnsOneStepAFrameAndComesRound) {
    const Ref<Node> node = Make(R"(<RandomHsvColor with="Sprite" color="#FF000080"/>)");
    RunFrames();
    const Ref<Sprite> sprite = node->GetComponent<Sprite>();
    EXPECT_NEAR(node->GetComponent<RandomHsvColor>()->GetHue(), 0.01f, 1e-6);
    EXPECT_EQ(sprite->GetColor().a, 1) << "opaque from the first step";
    // Hue 0.01 lies 0.06 of the way from red to yellow, so green rises from its floor of 0.5 to
    // 0.53.
    EXPECT_NEAR(sprite->GetColor().g, 0.5f + 0.5f * 0.06f, 1e-3) << "half saturation, full value";
    // A hundred steps of 0.01 add up to just under 1 in floats, so the hue comes round on the step
    // after, to exactly 0 and not to a remainder.
    RunFrames(99);
    EXPECT_GT(node->GetComponent<RandomHsvColor>()->GetHue(), 0.99f);
    RunFrames();
    EXPECT_EQ(node->GetComponent<RandomHsvColor>()->GetHue(), 0);
}

TEST_F(EffectHelpersTest, ARandomMotionIsNeverTheIdle) {
    const Ref<Node> node = Make(R"(<RadAnimator>
        <Clip name="Idle" length="1"/><Clip name="Hop" length="1"/><Clip name="Spin" length="1"/>
      </RadAnimator>)");
    RunFrames();
    EXPECT_THAT(node->GetComponent<RadAnimator>()->GetCandidates(), testing::ElementsAre("Hop", "Spin"));
    EXPECT_NE(node->GetComponent<Animator>()->GetCurrentState(), "Idle");
}

TEST_F(EffectHelpersTest, EffectsInAScrollingPanelLearnItsClipArea) {
    const Ref<Node> list = Make(R"(<ParticleSystemClipperOther>
        <Panel name="obj" clip="true" size="400,600" softness="0,10"/><Particles name="Sparks"/>
      </ParticleSystemClipperOther>)");
    Global::GameUIRoot = list->GetParent();
    RunFrames();
    // A centred panel of 400 by 600 reaches 200 and 300 to each side; the order is left, bottom,
    // right, top.
    const Vec4 expected{-200 * UIRoot::Scale, -300 * UIRoot::Scale, 200 * UIRoot::Scale, 300 * UIRoot::Scale};
    const Vec4 area = list->Get<Particles>("Sparks")->GetMaterial().values.at("_Area");
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(area[i], expected[i], 1e-5) << i;
}

}  // namespace
}  // namespace Tolva
