// Particle effects keep their drawn size on phones and shrink on broader screens.
#include "core/screen/MyParticleAnchor.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class ParticleAnchorTest : public EngineTest {
protected:
    ~ParticleAnchorTest() override { Screen::SetWindowSize({540, 960}); }
};

TEST_F(ParticleAnchorTest, ParticlesShrinkOnlyOnBroadScreens) {
    constexpr std::string_view Effect = R"(<MyParticleAnchor><Particles name="Spark" scale="2"/></MyParticleAnchor>)";
    Screen::SetWindowSize({1080, 1920});
    Ref<Node> effect = Make(Effect);
    RunFrames();
    EXPECT_FLOAT_EQ(effect->Find("Spark")->GetLocalScale().x, 2);
    Screen::SetWindowSize({1536, 2048});
    RunFrames();
    EXPECT_FLOAT_EQ(effect->Find("Spark")->GetLocalScale().x, 1.6f);
}

}  // namespace
}  // namespace Tolva
