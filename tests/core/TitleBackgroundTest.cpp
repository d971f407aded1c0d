// The title's background: a second request while one is on its way makes no second background, and hiding it
// before it appears leaves none behind.
#include "core/scene/WorldScene.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class TitleBackgroundTest : public EngineTest {
protected:
    ~TitleBackgroundTest() override { Global::HideMap(); }

    static int Backgrounds() {
        int count = 0;
        for (const auto& node : Scene::Root().Children()) count += node->GetName() == "Live2D";
        return count;
    }
};

TEST_F(TitleBackgroundTest, APendingBackgroundCountsAsShown) {
    Global::ShowMap();
    Global::ShowMap();
    RunFrames(3);
    EXPECT_EQ(Backgrounds(), 1);
    EXPECT_TRUE(Global::BgMap);
    Global::HideMap();
    RunFrames();
    EXPECT_EQ(Backgrounds(), 0);
}

TEST_F(TitleBackgroundTest, HidingBeforeItAppearsCancelsIt) {
    Global::ShowMap();
    Global::HideMap();
    RunFrames(3);
    EXPECT_EQ(Backgrounds(), 0);
    Global::ShowMap();
    RunFrames(3);
    EXPECT_EQ(Backgrounds(), 1) << "and a new one can follow";
}

}  // namespace
}  // namespace Tolva
