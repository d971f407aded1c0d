// Screen adaptation: the widget camera's scale and reference resolution, and the anchors that follow it, on phones
// and tablets of several shapes.
#include "core/Global.h"
#include "core/screen/MyAnchorCamera.h"
#include "core/screen/ScreenAnchors.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// The cases set a window size, run frames and read back what the anchor camera and the anchors
// made of it. Anchors take their layout from the camera, so cases that combine them run two or
// more frames: the camera has to adapt before the anchors can follow.
class ScreenAdaptationTest : public EngineTest {
protected:
    // The window size is shared by all cases and outlives this fixture, so the usual one is put
    // back.
    ~ScreenAdaptationTest() override { Screen::SetWindowSize({540, 960}); }

    // The anchor camera as the start scene has it, inside the UI root.
    Ref<MyAnchorCamera> MakeAnchorCamera(Vec2i screen) {
        // The window gets its size before the camera exists, so the camera's first frame already
        // sees the wanted shape.
        Screen::SetWindowSize(screen);
        const Ref<Node> node = Make(R"(<MyAnchorCamera with="Camera" Model="Width" suitableUI_width="1080"
                                        suitableUI_height="1920" isWidgetHierarchy="true"/>)");
        Global::UICamera = node->GetComponent<Camera>();
        return node->GetComponent<MyAnchorCamera>();
    }

    Vec2 ScaleAfterAFrame(std::string_view xml) {
        const Ref<Node> node = Make(xml);
        RunFrames();
        return node->GetLocalScale();
    }
};

// The scale is the window's width over the width of the chosen sheet: 1536 / 1440 is about 1.07 on
// 3:4, and 600 / 1080 about 0.56 on the last case. On the broader sheet the divisor of 1440 is not
// the reference width, which is 900 there, so both values are checked.
TEST_F(ScreenAdaptationTest, WidthModePicksTheSheetAndReferenceResolutionByShape) {
    struct Case {
        Vec2i screen;
        float scale;
        Vec2 reference;
    };
    // Height over width decides the sheet: 1.78, 2.33 and 1.66 take the tall one, 1.33 the broad
    // one. The 1.66 case guards the comparison at the limit, where rounding could tip it over.
    const Case cases[]{
        {{1080, 1920}, 1, {1080, 1920}},              // 9:16
        {{1080, 2520}, 1, {1080, 1920}},              // 9:21
        {{1536, 2048}, 1536.0f / 1440, {900, 1440}},  // 3:4 lays out on the broader sheet
        {{600, 996}, 600.0f / 1080, {1080, 1920}},    // exactly 1.66 counts as tall
    };
    for (const Case& c : cases) {
        const Ref<MyAnchorCamera> camera = MakeAnchorCamera(c.screen);
        RunFrames();
        EXPECT_FLOAT_EQ(camera->resolutionScale, c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(camera->ScreenRatioVec, c.reference) << c.screen.x << "x" << c.screen.y;
        // The camera is removed, and a frame run, before the next shape makes its own, so that two
        // anchor cameras never answer for one window.
        camera->GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(ScreenAdaptationTest, OneUnitCoversScalePixelsWhateverTheUIRootsScale) {
    const Ref<MyAnchorCamera> camera = MakeAnchorCamera({1536, 2048});
    RunFrames();
    const Ref<Camera> view = camera->GetComponent<Camera>();
    const Vec2 origin = view->WorldToScreenPoint({0, 0});
    // UIRoot::Scale is the size of one widget unit in world units, so this step measures how many
    // pixels a widget unit covers.
    const Vec2 oneUnit = view->WorldToScreenPoint({UIRoot::Scale, 0}) - origin;
    EXPECT_NEAR(oneUnit.x, 1536.0f / 1440, 1e-3);
}

TEST_F(ScreenAdaptationTest, AnEdgeAnchorFollowsTheScreenAsItChanges) {
    MakeAnchorCamera({1080, 1920});
    const Ref<Node> corner = Make(R"(<MyUIAnchor anchor="TopRightCorner" offset="-10,-20"/>)");
    RunFrames(2);
    // Half of the 1080 by 1920 sheet puts the corner at (540, 960), and the offset of (-10, -20)
    // brings it to (530, 940). At a height of 2520 the scale stays 1, so the top becomes 1260 - 20
    // = 1240.
    EXPECT_EQ(corner->GetLocalPosition(), Vec2(530, 940));
    Screen::SetWindowSize({1080, 2520});
    RunFrames(2);
    EXPECT_EQ(corner->GetLocalPosition(), Vec2(530, 1240)) << "a taller phone moves the top edge up";
}

TEST_F(ScreenAdaptationTest, BackgroundsScaleByTheScreensShape) {
    // The scale goes by bands of height over width and doesn't grow steadily: 1.77 gives 1.78,
    // while 1.778, just above it, gives 1.01. The second and third windows lie on either side of
    // that step.
    const std::pair<Vec2i, float> cases[]{
        {{1000, 1500}, 1.51f}, {{1000, 1770}, 1.78f}, {{1080, 1920}, 1.01f}, {{1000, 2170}, 1.40f}};
    for (const auto& [screen, expected] : cases) {
        Screen::SetWindowSize(screen);
        EXPECT_NEAR(ScaleAfterAFrame("<MyBgScaleAnchor/>").x, expected, 1e-5) << screen.x << "x" << screen.y;
    }
}

TEST_F(ScreenAdaptationTest, ShapeScalesWaitForTheAnchorCameraAndThenHold) {
    MakeAnchorCamera({1080, 1920});
    const Ref<Node> panel = Make("<MyUIScale/>");
    const Ref<Node> board = Make("<MyMatchUIAnchor/>");
    RunFrames(3);
    EXPECT_EQ(panel->GetLocalScale(), Vec2(1.2f));
    EXPECT_EQ(board->GetLocalScale(), Vec2(MyMatchUIAnchor::BoardScale));
    // A scale set by hand shows whether the component writes its own again. It would return to 1.2
    // if the scale were applied every frame.
    panel->SetLocalScale(3);
    RunFrames(2);
    EXPECT_EQ(panel->GetLocalScale(), Vec2(3)) << "an unchanged screen is left alone";
}

}  // namespace
}  // namespace Tolva
