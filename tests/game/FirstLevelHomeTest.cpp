// The home of a player still on the first level: the partner's line, typed three times, and then the guide to Play,
// which dims the whole screen around the button on a phone as tall as any and on a tablet alike.
#include "engine/render/Renderer.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

constexpr float LineTypedOnce = 2.5f;  // Seconds from the home's start: the bubble is in and the line under way.
constexpr float MaskPatience = 10;
constexpr int CornerInset = 6;  // Pixels in from each corner of the window.

struct Shape {
    const char* name;
    Vec2i window;
};

float Brightness(Color colour) {
    return (colour.r + colour.g + colour.b) / 3;
}

class FirstLevelHomeTest : public RoadTest, public testing::WithParamInterface<Shape> {
protected:
    FirstLevelHomeTest() { options.game.windowSize = GetParam().window; }
};

TEST_P(FirstLevelHomeTest, AfterTheThirdLineTheGuideDimsTheScreenRoundAPlayButtonThatAnswers) {
    Home(1);
    Do(fmt::format("wait {}", LineTypedOnce));
    ASSERT_TRUE(IsShown("NewGameMainUI.QiPaoObj")) << "the partner speaks";
    ASSERT_FALSE(IsShown("NewGameMainUI.MaskPlay")) << "the guide waits for the third line";
    const Bitmap before = Renderer::Capture();
    ASSERT_TRUE(Game().RunUntil([] { return IsShown("NewGameMainUI.MaskPlay"); }, MaskPatience));
    const Bitmap guided = Renderer::Capture();

    const Vec2i size = guided.size;
    for (const Vec2i& corner :
         {Vec2i(CornerInset, CornerInset), Vec2i(size.x - CornerInset, CornerInset),
          Vec2i(CornerInset, size.y - CornerInset), Vec2i(size.x - CornerInset, size.y - CornerInset)}) {
        EXPECT_LT(Brightness(guided.ColorAt(corner.x, corner.y)), 0.7f * Brightness(before.ColorAt(corner.x, corner.y)))
            << "the corner at " << corner.x << "," << corner.y << " is dimmed";
    }
    // The left end of the button, clear of its word and of the hand, is as bright as before.
    const Rect button = WindowRect(*FindControl("NewGameMainUI.PlayBtn"));
    const Vec2 lit{button.min.x + button.Size().x * 0.2f, button.Center().y};
    const Color was = before.ColorAt(static_cast<int>(lit.x), static_cast<int>(lit.y));
    const Color is = guided.ColorAt(static_cast<int>(lit.x), static_cast<int>(lit.y));
    EXPECT_NEAR(Brightness(is), Brightness(was), 0.03f) << "the button is not dimmed";

    Do({"tap NewGameMainUI.PlayBtn", "until EnterMatchWindow 5"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstLevelHomeTest,
                         testing::Values(Shape{"TallPhone", {540, 1260}}, Shape{"Tablet", {960, 1280}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tolva
