// The home map's camera: loading a map resets its aim, bounds keep it on the map, and input never moves it.
#include "core/Global.h"
#include "core/scene/GScene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Each case calls the steps of a GScene directly on a camera of size 4. That differs from the
// story size of 5, so a result shows which of the two sizes was used.
class SceneCameraTest : public EngineTest {
protected:
    SceneCameraTest() { Global::GameCamera = Make(R"(<Camera orthographicSize="4"/>)")->GetComponent<Camera>(); }
    ~SceneCameraTest() override { DispatcherTimerDriver::ClearAll(); }
};

TEST_F(SceneCameraTest, LoadingAMapAimsAtItsMiddleAtTheStorySize) {
    GScene scene;
    scene.targetCameraPosition = {3, 4};
    scene.LoadScene(3);
    EXPECT_EQ(scene.MapCode, 3);
    EXPECT_EQ(scene.scrollTarget, 5);
    EXPECT_EQ(scene.targetCameraPosition, Vec2(0, 0));
}

TEST_F(SceneCameraTest, AMapNarrowerThanTheViewHoldsTheCameraAtItsLeftLimit) {
    GScene scene;
    scene.hasBounds = true;
    scene.bounds = {{-2, -20}, {2, 20}};
    // The limits must be worked out from the bounds before the clamp uses them. They allow for a
    // half-height of 5, so the top limit is 20 - 5 = 15 and the aim at 30 comes down to 15.
    scene.SetRelativeBounds();
    scene.targetCameraPosition = {0, 30};
    scene.ClampCameraPosition();
    // The limits cross on a narrow map. With an aspect of 0.5625 the half-width is 2.8125, so the
    // left limit is 0.8125 and the right one -0.8125; the left one wins.
    const float halfWidth = Global::GameCamera->GetAspect() * 5;
    EXPECT_FLOAT_EQ(scene.targetCameraPosition.x, -2 + halfWidth);
    EXPECT_FLOAT_EQ(scene.targetCameraPosition.y, 15);
}

TEST_F(SceneCameraTest, WithInputDisabledTheCameraNeverMoves) {
    GScene scene;
    scene.targetCameraPosition = {5, 5};
    scene.scrollTarget = 2;
    // The aim and size set above both differ from the camera's, so any step towards them would
    // show.
    ASSERT_TRUE(Global::DisableInput);
    Drag({0, 0}, {300, 300});
    for (int frame = 0; frame < 30; ++frame) scene.onRenderScene();
    EXPECT_EQ(Global::GameCamera->GetPosition(), Vec2(0, 0));
    EXPECT_EQ(Global::GameCamera->orthographicSize, 4);
}

}  // namespace
}  // namespace Tolva
