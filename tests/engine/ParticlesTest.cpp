/*
 * Builds particle emitters from markup, advances game time and checks how many particles live and
 * what they draw. The counts come straight from the emitters, while the drawing test captures a
 * frame and samples one pixel. An emitter starts by itself unless auto is false, and Play and Stop
 * on an outer emitter also reach the one nested in it.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, BurstsLiveTheirLifeAndRatesKeepEmitting) {
    const Ref<Node> node = Make(R"(<Particles sprite="CommonAtlas/star" burst="12" life="0.5" speed="100">
                                     <Particles name="Inner" auto="false" sprite="CommonAtlas/star" rate="20"/>
                                   </Particles>)");
    const Ref<Particles> outer = node->GetComponent<Particles>();
    const Ref<Particles> inner = node->Find("Inner")->GetComponent<Particles>();
    EXPECT_EQ(outer->CountLive(), 12);
    EXPECT_FALSE(inner->IsAlive()) << "waits for Play";
    // 0.6 s outlasts the life of 0.5 s, and a burst does not repeat, so nothing is left alive.
    RunSeconds(0.6f);
    EXPECT_EQ(outer->CountLive(), 0);
    EXPECT_FALSE(outer->IsAlive());

    outer->Play();
    EXPECT_EQ(outer->CountLive(), 12);
    // Twenty a second for half a second gives 10, with one either way for where the frames fall.
    RunSeconds(0.5f);
    EXPECT_NEAR(inner->CountLive(), 10, 1) << "Play reaches the emitters below";
    outer->Stop();
    EXPECT_EQ(outer->CountLive(), 0);
    EXPECT_EQ(inner->CountLive(), 0);
    EXPECT_FALSE(inner->IsAlive());
}

TEST_F(ParticlesTest, ADelayHoldsTheBurstBack) {
    const Ref<Particles> late =
        Make(R"(<Particles sprite="CommonAtlas/star" burst="5" delay="0.5"/>)")->GetComponent<Particles>();
    // The checks stand on either side of the 0.5 s delay, at 0.4 s and 0.6 s.
    RunSeconds(0.4f);
    EXPECT_EQ(late->CountLive(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(late->CountLive(), 5);
}

TEST_F(ParticlesTest, ParticlesAreDrawnTintedAndClippedByTheirArea) {
    // A single large particle with no speed and a long life stays over the sampled pixel for the
    // whole test.
    const Ref<Particles> particles = Make(R"(<Particles sprite="CommonAtlas/circle" burst="1" life="10" speed="0"
                                               startSize="300" colors="#ff0000"/>)")
                                         ->GetComponent<Particles>();
    RunFrames(1);
    // Captures a new frame on each call, so the second call sees the changed material.
    const auto centre = [&] {
        const Bitmap frame = Renderer::Capture();
        const Vec2 pixel = Screen::ToWindow(Camera::ForWidgets()->WorldToScreenPoint({0, 0}));
        return frame.ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const Color drawn = centre();
    EXPECT_GT(drawn.r, 0.9f);
    EXPECT_LT(drawn.g, 0.1f);
    particles->GetMaterial().SetVector("_Area", {0.5f, 0.5f, 1, 1});
    EXPECT_LT(centre().r, 0.1f) << "outside its area";
}

}  // namespace
}  // namespace Tolva
