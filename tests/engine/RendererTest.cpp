/*
 * Builds small scenes from markup, draws them through the renderer and checks the result in one of
 * two ways: by the colour of pixels read back, or by the number of draw calls. For colours, a
 * captured frame is sampled at a point in UI units and compared within a tolerance. The later
 * tests turn to where pixels come from: atlases and pictures in the package, and pages written to
 * a temporary folder, uploaded on binding and read again when needed. Window size, context
 * visibility and the record of faults are reached through static calls, so a change made by a test
 * outlasts the statement that made it.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ArtFile.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

using testing::HasSubstr;

// The test camera shows 1920 UI units over 960 pixels, with the origin in the middle of the screen.
class RendererTest : public EngineTest {
protected:
    // Draws the frame and reads it back.
    Bitmap Frame() { return Renderer::Capture(); }
    // The colour at a point given in UI units.
    static Color At(const Bitmap& frame, Vec2 ui) {
        // UI units become world units by the root's scale, then screen and window pixels by the
        // camera. With two units to a pixel, a point 150 units right of the middle is read 75
        // pixels right of it. The camera is asked on each call, so a changed projection moves the
        // pixel too.
        const Vec2 pixel = Screen::ToWindow(Camera::ForWidgets()->WorldToScreenPoint(ui * UIRoot::Scale));
        return frame.ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Alpha is not compared. The tolerance of 0.02 is about five steps of an 8-bit channel, enough
    // for rounding such as 0x80 / 255 = 0.502 against an expected 0.5.
    static void ExpectColor(Color actual, Color expected, const std::string& what) {
        EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
        EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
        EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
    }

    TemporaryFolder folder_;
};

constexpr Color Red{1, 0, 0, 1};
// Opaque black, which is what a sample gives where no widget adds colour, and also the colour of
// the sprite laid under most of the tint cases.
constexpr Color Nothing{0, 0, 0, 1};

TEST_F(RendererTest, ThreeHundredSpritesOfOneAtlasAreOneDrawCall) {
    // Steps of 6 from -900 end near 900, inside the 960 units between the middle and the top edge.
    // Sprites beyond the edge would be dropped and the test would no longer draw all 300.
    Make(R"(<Node><Repeat count="300"><Sprite sprite="CommonAtlas/round-green" size="40,40"
                 pos="-500+$i*3,-900+$i*6"/></Repeat></Node>)");
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotDrawn) {
    // The sprite spans 2950 to 3050 units, far past the edge. The label sits 400 units up while
    // its panel reaches only 50, so clipping hides it whole. Drawing either would raise the count
    // above zero.
    Make(R"(<Node>
      <Sprite sprite="CommonAtlas/white" size="100,100" pos="3000,0"/>
      <Node with="Panel" clip="true" size="100,100"><Label text="Hidden" pos="0,400"/></Node></Node>)");
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::DrawCalls(), 0) << "off the screen, and outside its panel's clip";
}

TEST_F(RendererTest, WidgetsAreTintedGreyedBlendedAndDissolved) {
    struct Case {
        std::string name;
        std::string attributes;
        // Run on the top sprite once it exists, for settings made through its material; empty
        // where the attributes are enough.
        std::function<void(Widget&)> change;
        Color expected;
    };
    // The sample is the middle of both sprites, so a top sprite that vanishes shows the black one
    // below. Half alpha over black leaves 0.5 red; grey turns pure red into 0.299, the usual
    // weight of red in brightness; additive red on blue sums to (1, 0, 1). The first area leaves
    // the sampled middle out, the second takes it in.
    const std::vector<Case> cases{
        {"tint", R"(color="#ff0000")", {}, Red},
        {"half alpha", R"(color="#ff000080")", {}, {0.5f, 0, 0, 1}},
        {"grey", R"(color="#ff0000" grey="true")", {}, {0.299f, 0.299f, 0.299f, 1}},
        {"additive over blue", R"(color="#ff0000" additive="true")", {}, {1, 0, 1, 1}},
        {"dissolved", R"(color="#ff0000")", [](Widget& w) { w.GetMaterial().SetFloat("_Clip", 1); }, Nothing},
        {"whole", R"(color="#ff0000")", [](Widget& w) { w.GetMaterial().SetFloat("_Clip", 0); }, Red},
        {"area outside", R"(color="#ff0000")",
         [](Widget& w) { w.GetMaterial().SetVector("_Area", {0.5f, 0.5f, 1, 1}); }, Nothing},
        {"area around", R"(color="#ff0000")",
         [](Widget& w) { w.GetMaterial().SetVector("_Area", {-0.5f, -0.5f, 0.5f, 0.5f}); }, Red},
    };
    for (const Case& c : cases) {
        // Over black, additive red would look just like plain red, so this case needs a base with
        // a colour of its own.
        const bool overBlue = c.attributes.find("additive") != std::string::npos;
        const Ref<Node> node = Make(fmt::format(R"(<Node>
            <Sprite sprite="CommonAtlas/white" size="300,300" color="{}"/>
            <Sprite name="Top" sprite="CommonAtlas/white" size="200,200" {}/></Node>)",
                                                overBlue ? "#0000ff" : "#000000", c.attributes));
        if (c.change) c.change(*node->Find("Top")->GetComponent<Widget>());
        ExpectColor(At(Frame(), {0, 0}), c.expected, c.name);
        // Destroy takes effect at the end of a frame. Without running one, this case's sprites
        // would still be there when the next case is captured.
        node->Destroy();
        RunFrames(1);
    }
}

TEST_F(RendererTest, PanelsClipTheirSubtreeWithSoftEdges) {
    Make(R"(<Node>
      <Node with="Panel" clip="true" size="200,200" softness="0,80">
        <Sprite sprite="CommonAtlas/white" size="600,600"/>
      </Node></Node>)");
    // The panel reaches 100 units each way and the sprite 300, so every edge seen here is the
    // panel's. Softness is 0 across and 80 upwards: 10 units inside the right edge is still full
    // white, while 20 units below the top edge lies in the fade, where a linear one would give 20
    // / 80 = 0.25.
    const Bitmap frame = Frame();
    ExpectColor(At(frame, {0, 0}), White, "inside");
    ExpectColor(At(frame, {150, 0}), Nothing, "outside");
    ExpectColor(At(frame, {90, 0}), White, "inside, by a hard edge");
    const float faded = At(frame, {0, 80}).r;
    EXPECT_GT(faded, 0.05f);
    EXPECT_LT(faded, 0.6f) << "inside a soft edge";
}

TEST_F(RendererTest, CamerasDrawInOrderWithTheirProjectionAndFilter) {
    Make(R"(<Sprite sprite="CommonAtlas/white" size="200,200" color="#ff0000"/>)");
    const Ref<Camera> camera = Camera::ForWidgets();

    // Twice as close: the sprite, 100 units either side, now covers the pixel that lay 150 units out.
    const Vec2 pixel = Screen::ToWindow(camera->WorldToScreenPoint(Vec2(150, 0) * UIRoot::Scale));
    // The pixel above was worked out under the old projection and must stay fixed. Halving the
    // visible height from 2 to 1 makes that pixel show the point 75 units out, within the sprite's
    // 100. Width follows the aspect, so nothing is stretched.
    const float aspect = camera->GetAspect();
    camera->SetProjectionMatrix(glm::ortho(-aspect / 2, aspect / 2, -0.5f, 0.5f));
    ExpectColor(Frame().ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), Red, "a closer projection");
    camera->SetProjectionMatrix(glm::ortho(-aspect, aspect, -1.0f, 1.0f));

    camera->filter = Material{.shader = "Grey"};
    ExpectColor(At(Frame(), {0, 0}), {0.299f, 0.299f, 0.299f, 1}, "grey filter");
    // Taken off again so that the green checked next comes straight from the second camera.
    camera->filter.reset();

    // A higher order draws later, so its background covers the red sprite already drawn.
    Templates::Instantiate(Templates::Parse(R"(<Camera order="5" background="#00ff00" layers="Default"/>)", "top"));
    ExpectColor(At(Frame(), {0, 0}), {0, 1, 0, 1}, "a later camera clears over");
}

TEST_F(RendererTest, ScreenshotsHaveSideBarsAndAMinimisedGameDrawsNothing) {
    Make(R"(<Sprite sprite="CommonAtlas/white" size="4000,4000"/>)");
    Screen::SetWindowSize({1280, 960});
    const std::filesystem::path file = folder_.Path() / "shot.png";
    Renderer::SaveScreenshot(file);
    const Bitmap frame = Bitmap::FromImageFile(*Files::TryRead(file));
    EXPECT_EQ(frame.size, Vec2i(1280, 960));
    // The sprite is far larger than the view, so black at column 10 can only come from the bar,
    // not from a gap in the scene.
    ExpectColor(frame.ColorAt(10, 480), Nothing, "side bar");
    ExpectColor(frame.ColorAt(640, 480), White, "game");

    Renderer::DrawFrame();
    // The count of 1 shows that there is something to draw, so the 0 that follows is due to the
    // hidden context.
    EXPECT_EQ(Renderer::DrawCalls(), 1);
    GlContext::SetVisible(false);
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::DrawCalls(), 0);
    GlContext::SetVisible(true);
}

TEST_F(RendererTest, AtlasesAndPicturesLoadSharedFromThePackage) {
    const std::shared_ptr<Atlas> atlas = Atlas::Load("CommonAtlas");
    ASSERT_TRUE(atlas);
    // Comparing the pointers shows that the bare name and the path lead to one shared atlas, not
    // to two equal ones.
    EXPECT_EQ(atlas, Atlas::Load("Atlas/CommonAtlas"));
    EXPECT_EQ(atlas->GetName(), "CommonAtlas");
    EXPECT_TRUE(atlas->Has("popup"));
    EXPECT_FALSE(atlas->Has("no-such-sprite"));
    EXPECT_TRUE(Atlas::Load("BoardTileAtlas")) << "found in the board's folder by its bare name";
    // An unknown name gives an empty pointer instead of a fault, as it does for textures below.
    EXPECT_FALSE(Atlas::Load("NoSuchAtlas"));

    const std::shared_ptr<Texture> picture = Texture::Load("Texture/MapBg/cardbg001");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->GetSize().x, 0);
    EXPECT_EQ(picture, Texture::Load("Texture/MapBg/cardbg001"));
    EXPECT_FALSE(Texture::Load("Texture/NoSuchPicture"));
}

TEST_F(RendererTest, PagesFromAFileLetGoOfTheirPackedPixelsOnceUploaded) {
    Bitmap pixels({2, 2});
    const ArtFile art{.entries = {{.name = "dot", .pixels = {2, 2}, .size = {2, 2}}},
                      .pages = {{.size = {2, 2}, .packed = pixels.Pack()}}};
    const std::filesystem::path file = folder_.Path() / "Dots.atlas";
    Files::Write(file, art.Serialise());
    EXPECT_EQ(ArtFile::ReadPage(file, 0), pixels.Pack());
    // The file holds one page, so index 0 is the last that can be read.
    EXPECT_THROW(ArtFile::ReadPage(file, 1), Fault);

    // Bind uploads pixels, which needs a context to exist first.
    GlContext::Ensure();
    int rereads = 0;
    // This page starts with its packed pixels and also has a way to get them back, so it can drop
    // them after the upload. The counter shows whether it had to ask.
    TexturePage page({2, 2}, pixels.Pack(), "Dots page 0", [&] {
        ++rereads;
        return ArtFile::ReadPage(file, 0);
    });
    EXPECT_NE(page.Bind(), 0u);
    EXPECT_FALSE(page.HoldsPacked());
    EXPECT_NE(page.Bind(), 0u);
    EXPECT_EQ(rereads, 0) << "an uploaded page needs its pixels again only in a new context";

    // Such a page, in a context that has not seen it, reads them from the file and lets go of them again.
    TexturePage later({2, 2}, "", "Dots page 0", [&] {
        ++rereads;
        return ArtFile::ReadPage(file, 0);
    });
    EXPECT_NE(later.Bind(), 0u);
    EXPECT_EQ(rereads, 1);
    EXPECT_FALSE(later.HoldsPacked());

    // A page without a file keeps them.
    TexturePage kept({2, 2}, pixels.Pack(), "Kept page");
    kept.Bind();
    // With no function to read them again, dropping the pixels would leave nothing to upload in
    // another context.
    EXPECT_TRUE(kept.HoldsPacked());
}

TEST_F(RendererTest, PagesFromFilesFollowTheScreensDetail) {
    // Premultiplied pixels are averaged two by two, the odd column and row with themselves.
    Bitmap pixels({3, 2});
    pixels.At(0, 0) = 0xff0000ff;
    pixels.At(1, 0) = 0xff00ff00;
    pixels.At(0, 1) = 0x00000000;
    pixels.At(1, 1) = 0x80800000;
    pixels.At(2, 0) = 0xff102030;
    pixels.At(2, 1) = 0xff102032;
    const Bitmap half = pixels.Halved();
    ASSERT_EQ(half.size, Vec2i(2, 1));
    // Each byte is averaged over four pixels and rounded: alpha (255 + 255 + 0 + 128) / 4 = 159.5
    // gives 0xa0, and the lowest byte 255 / 4 = 63.75 gives 0x40. In the odd column 0x30 and 0x32
    // give 0x31.
    EXPECT_EQ(half.At(0, 0), 0xa0204040u);
    EXPECT_EQ(half.At(1, 0), 0xff102031u);

    // A halving is due once the screen is no taller than half of 1920, and a second at a quarter:
    // 961 keeps full detail, 960 takes one, 480 two. At 200 it is still two, though 1920 / 200
    // would allow a third.
    for (const auto [height, halvings] :
         {std::pair{1920, 0}, {1919, 0}, {961, 0}, {960, 1}, {959, 1}, {481, 1}, {480, 2}, {200, 2}, {2400, 0}}) {
        Screen::SetWindowSize({height * 9 / 16, height});
        EXPECT_EQ(TexturePage::DetailHalvings(), halvings) << height;
    }

    // A page uploaded for a small screen is read again when the screen grows, and drawn at full detail.
    const std::filesystem::path file = folder_.Path() / "Dots.atlas";
    const ArtFile art{.entries = {{.name = "dot", .pixels = {2, 2}, .size = {2, 2}}},
                      .pages = {{.size = {4, 4}, .packed = Bitmap({4, 4}).Pack()}}};
    Files::Write(file, art.Serialise());
    GlContext::Ensure();
    int rereads = 0;
    TexturePage page({4, 4}, "", "Dots page 0", [&] {
        ++rereads;
        return ArtFile::ReadPage(file, 0);
    });
    // At 960 high the page is uploaded once halved. The first Bind reads the file and the second
    // finds the detail unchanged; growing to 1920 asks for full detail, so the third reads again,
    // two reads in all.
    Screen::SetWindowSize({540, 960});
    page.Bind();
    page.Bind();
    EXPECT_EQ(page.GetSize(), Vec2i(4, 4)) << "the page's size is its pixels', whatever is uploaded";
    Screen::SetWindowSize({1080, 1920});
    page.Bind();
    EXPECT_EQ(rereads, 2);
    Screen::SetWindowSize({540, 960});
}

TEST_F(RendererTest, DamagedArtIsAnErrorThatNamesItNeverACrash) {
    EXPECT_THAT([] { Atlas::Parse("TolvaArt1\x05", "BrokenAtlas"); },
                testing::ThrowsMessage<Fault>(HasSubstr("BrokenAtlas")));
    // Unlike Parse, which throws, Decode answers bytes it cannot read with an empty pointer.
    EXPECT_FALSE(Texture::Decode("not a picture", "junk.png"));

    Bitmap pixels({3, 2});
    const std::filesystem::path file = folder_.Path() / "small.png";
    pixels.SavePng(file);
    const std::shared_ptr<Texture> decoded = Texture::Decode(*Files::TryRead(file), "small.png");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetSize(), Vec2(3, 2));

    // A page whose pixels are damaged faults when drawn, and the rest of the frame is still drawn.
    auto page = std::make_shared<TexturePage>(Vec2i(4, 4), "damaged", "Broken page");
    // Building the page and texture raises nothing. The bad pixels matter only once the page is
    // uploaded, in the middle of drawing.
    const std::shared_ptr<Texture> broken =
        std::make_shared<Texture>("Broken", ImageFrame{.page = page, .size = {100, 100}});
    const Ref<Node> node = Make(R"(<Node><Picture name="Bad" size="100,100"/>
                                     <Sprite sprite="CommonAtlas/white" size="100,100" pos="300,0"/></Node>)");
    node->Find("Bad")->GetComponent<Picture>()->SetTexture(broken);
    ExpectColor(At(Frame(), {300, 0}), White, "the frame goes on");
    EXPECT_THAT(Faults::Last(), HasSubstr("Broken page"));
    // The fault was expected. The record is shared, so it is cleared before it can count against a
    // later check.
    Faults::Reset();
}

}  // namespace
}  // namespace Tolva
