// The real title screen on phones and tablets of three shapes: anchored parts stay on their edges and a tap lands
// on the button under it.
#include "core/Super.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

// The name becomes part of the test's name and of the screenshot's. GoogleTest accepts only
// letters, digits and underscores there, and each name must be unique.
struct Shape {
    const char* name;
    Vec2i window;
};

// Starts the real game once per shape and checks the title screen in window pixels. The options
// are filled in by the constructor, ahead of the first use of the game, because the window's size
// must be known when it starts.
class ScreenShapesTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    ScreenShapesTest() {
        options.offline = true;
        options.game.mode = GameMode::Local;
        options.game.windowSize = GetParam().window;
    }

    Vec2 WindowPoint(std::string_view path) { return WorldToWindow(FindControl(path)->GetPosition()); }
};

TEST_P(ScreenShapesTest, AnchoredPartsKeepToTheEdgesAndTapsLandOnTarget) {
    Do("until UserLogin 10");
    Game().Wait(1);
    const Vec2i window = GetParam().window;
    // The drawn area is at most three quarters as wide as the window is high, and the rest is
    // split into two side bars. At 1280 by 960 it is 720 wide, so each bar takes (1280 - 720) / 2
    // = 280 pixels; at 540 by 960 the bars are 0.
    const float sideBar = static_cast<float>(window.x - std::min(window.x, window.y * 3 / 4)) / 2;
    // Window points count downwards from the top, so the bottom edge is at the window's height and
    // the top edge at 0.
    EXPECT_NEAR(WindowPoint("UserLogin.Obj").y, window.y, 1) << "the lower anchor sits on the bottom edge";
    EXPECT_NEAR(WindowPoint("UserLogin.LogoTex").y, 0, 1) << "the upper anchor sits on the top edge";
    EXPECT_NEAR(WindowPoint("UserLogin.Obj").x, window.x / 2.0f, 1);
    const Rect contact = WindowRect(*FindControl("UserLogin.contactBtn"));
    EXPECT_GT(contact.min.x, sideBar) << "inside the drawn area";
    EXPECT_LT(contact.max.x, window.x - sideBar);
    Shot(fmt::format("title-{}", GetParam().name));

    // The tap goes by the control's place on screen. If drawing and input disagreed about the
    // scale or the side bars, it would miss the button and no box would open.
    Do("tap UserLogin.contactBtn");
    Game().Wait(0.5f);
    EXPECT_TRUE(FindOpen("SuperBoxMessageWindow")) << "the tap reached the contact button";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x21", {540, 1260}},
                                         Shape{"3x4", {720, 960}}, Shape{"wide", {1280, 960}}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tolva
