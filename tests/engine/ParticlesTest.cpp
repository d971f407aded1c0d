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
    RunSeconds(0.6f);
    EXPECT_EQ(outer->CountLive(), 0);
    EXPECT_FALSE(outer->IsAlive());

    outer->Play();
    EXPECT_EQ(outer->CountLive(), 12);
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
    RunSeconds(0.4f);
    EXPECT_EQ(late->CountLive(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(late->CountLive(), 5);
}

}  // namespace
}  // namespace Tolva
