/*
 * Builds images from markup, then either draws a frame and reads pixels back or asks the
 * components for their sizes and sprite names. Sample points are given in UI units and go through
 * UIRoot::Scale, the widget camera and the window mapping to reach a pixel. The captured frame is
 * kept between lookups, so a test that changes the scene must drop it before sampling again. Tests
 * that draw several images at the same place destroy each one and run a frame before the next.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/SpriteAnimation.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class ImageWidgetTest : public EngineTest {
protected:
    // Whether the pixel at a point in UI units is lit, on a black screen.
    bool IsLit(Vec2 ui) {
        // One capture serves all the points of a scene. After a change the caller resets frame_,
        // or the points are read from the old picture.
        if (!frame_) frame_ = Renderer::Capture();
        const Vec2 pixel = Screen::ToWindow(Camera::ForWidgets()->WorldToScreenPoint(ui * UIRoot::Scale));
        // Red alone decides, with half as the limit, so a blended edge pixel falls to one side or
        // the other. The sample points therefore keep away from the edges of the filled part.
        return frame_->ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r > 0.5f;
    }

    std::optional<Bitmap> frame_;
};

TEST_F(ImageWidgetTest, FillAmountShowsAShareFromAnEdgeOrClockwise) {
    struct Case {
        std::string fill;
        std::vector<Vec2> lit, dark;
    };
    // The image is 200 by 200 around the origin, so it spans -100 to 100 on both axes, with y
    // upward. A quarter from the top covers y from 50 to 100: the point at 80 is lit, the one at
    // 20 is dark. With no edge named, the fill starts at the left.
    const std::vector<Case> cases{
        {R"(fill="0.5")", {{-50, 0}}, {{50, 0}}},
        {R"(fill="0.5" fillFrom="Right")", {{50, 0}}, {{-50, 0}}},
        {R"(fill="0.25" fillFrom="Top")", {{0, 80}}, {{0, 20}, {0, -50}}},
        {R"(fill="0.25" fillFrom="Bottom")", {{0, -80}}, {{0, -20}}},
        {R"(fill="0.25" fillFrom="Radial")", {{50, 50}}, {{-50, 50}, {50, -50}, {-50, -50}}},
        {R"(fill="0.6" fillFrom="Radial")", {{50, 50}, {50, -50}, {-10, -80}}, {{-50, 50}, {-80, 10}}},
        {R"(fill="0")", {}, {{0, 0}}},
    };
    // Radial fills run clockwise from the top. A share of 0.6 is 216 degrees: (-10, -80) lies at
    // about 187 degrees and is lit, while (-80, 10) lies at about 277 and is dark.
    for (const Case& c : cases) {
        const Ref<Node> node = Make(fmt::format(R"(<Sprite sprite="CommonAtlas/white" size="200,200" {}/>)", c.fill));
        frame_.reset();
        for (const Vec2& point : c.lit) EXPECT_TRUE(IsLit(point)) << c.fill << " at " << point.x << "," << point.y;
        for (const Vec2& point : c.dark) EXPECT_FALSE(IsLit(point)) << c.fill << " at " << point.x << "," << point.y;
        // The cases share one place on the screen, so this image must be gone before the next is
        // drawn, or it could light points that should be dark.
        node->Destroy();
        RunFrames(1);
    }
}

TEST_F(ImageWidgetTest, ImagesTakeTheirNaturalSizeUnlessGivenOne) {
    const Ref<Node> node = Make(R"(<Node>
        <Sprite name="Natural" sprite="CommonAtlas/round-green"/>
        <Sprite name="Sized" sprite="CommonAtlas/round-green" size="50,30"/>
        <Sprite name="Fitted" sprite="CommonAtlas/round-green" size="50,30" fit="true"/>
        <Picture name="Picture" picture="Texture/MapBg/cardbg001"/></Node>)");
    // The expected size is read from the atlas, not written as numbers, so the test still holds
    // when the art changes size.
    const Vec2 natural = Atlas::Load("CommonAtlas")->Find("round-green")->size;
    EXPECT_EQ(node->Find("Natural")->GetComponent<Sprite>()->GetSize(), natural);

    const Ref<Sprite> sized = node->Find("Sized")->GetComponent<Sprite>();
    EXPECT_EQ(sized->GetSize(), Vec2(50, 30));
    // Discards the 50 by 30 from the markup and goes back to the sprite's own size. On the fitted
    // image below, the same call must change nothing.
    sized->MakePixelPerfect();
    EXPECT_EQ(sized->GetSize(), natural);

    const Ref<Sprite> fitted = node->Find("Fitted")->GetComponent<Sprite>();
    fitted->MakePixelPerfect();
    EXPECT_EQ(fitted->GetSize(), Vec2(50, 30)) << "a fitted image keeps its own size";

    const Ref<Picture> picture = node->Find("Picture")->GetComponent<Picture>();
    EXPECT_EQ(picture->GetSize(), picture->GetTexture()->GetSize());
}

TEST_F(ImageWidgetTest, FlippingMirrorsTheImage) {
    // Lit points on the arrow's shaft and on its head, which is taller: a flip swaps them.
    const auto sides = [&](std::string_view flip) {
        const Ref<Node> node = Make(fmt::format(R"(<Sprite sprite="CommonAtlas/arrow" size="200,200" {}/>)", flip));
        frame_.reset();
        std::pair<int, int> lit{0, 0};
        // Steps of 5 from -60 to 60 give 25 samples in each column. The columns at -36 and 36
        // mirror each other about the image's centre, so a flip must swap their counts.
        for (float y = -60; y <= 60; y += 5) {
            lit.first += IsLit({-36, y});
            lit.second += IsLit({36, y});
        }
        node->Destroy();
        RunFrames(1);
        return lit;
    };
    const auto plain = sides("");
    const auto flipped = sides(R"(flipX="true")");
    // Guards the two checks that follow: if both columns were equally lit, they would pass even
    // with no flip at all.
    EXPECT_GE(plain.second - plain.first, 3);
    // Within a pixel's rounding.
    EXPECT_NEAR(flipped.first, plain.second, 1);
    EXPECT_NEAR(flipped.second, plain.first, 1);
}

TEST_F(ImageWidgetTest, NineSlicedBordersKeepTheirSize) {
    // The popup's frame is as thick on a small popup as on a large one.
    const Ref<Node> node = Make(R"(<Node>
        <Sprite sprite="CommonAtlas/popup" size="300,300" pos="-250,0"/>
        <Sprite sprite="CommonAtlas/popup" size="400,900" pos="250,0"/></Node>)");
    const auto edgeColor = [&](Vec2 at) {
        const Vec2 pixel = Screen::ToWindow(Camera::ForWidgets()->WorldToScreenPoint(at * UIRoot::Scale));
        // Called for its side effect: it captures the frame if there is none yet. Without it the
        // optional could be empty on the next line.
        IsLit(at);
        return frame_->ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    // 12 units inside the left edge of each, at its middle.
    const Color small = edgeColor({-250 - 150 + 12, 0});
    // This popup is 400 wide around x 250, so its left edge is at 50 and the sample at 62. The
    // small one starts at -400 and is sampled at -388. A border stretched along with its image
    // would put different parts of the frame under the two points.
    const Color large = edgeColor({250 - 200 + 12, 0});
    EXPECT_NEAR(small.r, large.r, 0.05f);
    EXPECT_NEAR(small.g, large.g, 0.05f);
    EXPECT_NEAR(small.b, large.b, 0.05f);
    (void)node;
}

TEST_F(ImageWidgetTest, FrameAnimationsStepThroughTheirFramesInNameOrder) {
    const Ref<Node> node = Make(R"(<Sprite with="SpriteAnimation" sprite="CommonAtlas/icon-back" prefix="round-"
                                   fps="10" loop="false"/>)");
    const Ref<SpriteAnimation> animation = node->GetComponent<SpriteAnimation>();
    const std::vector<std::string>& frames = animation->GetFrames();
    // The count depends on the atlas: another sprite that matches the prefix would change it, and
    // with it the timings below. The sprite named in the markup lacks the prefix, so seeing
    // frames[0] later proves that the animation set it.
    ASSERT_EQ(frames.size(), 7u);
    EXPECT_TRUE(std::ranges::is_sorted(frames));
    RunFrames(1);
    EXPECT_EQ(node->GetComponent<Sprite>()->GetSpriteName(), frames[0]);
    // At 10 frames a second each frame lasts 0.1 s, so 0.25 s falls in the middle of the third
    // one, index 2, away from either change.
    RunSeconds(0.25f);
    EXPECT_EQ(node->GetComponent<Sprite>()->GetSpriteName(), frames[2]);
    RunSeconds(2);
    EXPECT_EQ(node->GetComponent<Sprite>()->GetSpriteName(), frames.back()) << "stays on its last frame";
    EXPECT_FALSE(animation->IsPlaying());

    animation->SetLoop(true);
    // The animation has stopped on its last frame, so it is rewound before it plays and the time
    // below counts from frames[0].
    animation->ResetToBeginning();
    animation->Play();
    // Seven frames last 0.7 s, so 0.75 s is 0.05 s into the second round.
    RunSeconds(0.75f);
    EXPECT_EQ(node->GetComponent<Sprite>()->GetSpriteName(), frames[0]) << "a loop starts again";
}

}  // namespace
}  // namespace Tolva
