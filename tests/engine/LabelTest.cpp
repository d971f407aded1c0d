/*
 * Follows text from markup to pixels: a string is parsed into characters with colours, these are
 * laid out as lines of glyphs, and the glyphs are drawn. Layout is tested on TextLayout alone,
 * drawing through labels in a scene or directly through TextImage. The tests of drawn labels
 * capture a frame and count the colours found along a line. Faults and LabelProblems keep their
 * findings from one call to the next, so tests that provoke a missing glyph on purpose reset them
 * before they end.
 */
#include <numeric>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/LabelProblems.h"
#include "engine/widgets/LineBreaking.h"
#include "engine/widgets/TextImage.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class LabelTest : public EngineTest {
protected:
    // The attributes go into the markup as they are, so a line break in a text has to be written
    // as an entity such as &#10;.
    Ref<Label> MakeLabel(std::string_view attributes) {
        return Make(fmt::format("<Label {}/>", attributes))->GetComponent<Label>();
    }

    // The colours along a line between two points in UI units, on the drawn frame.
    std::vector<Color> Along(Vec2 from, Vec2 to) {
        // Each call captures the scene anew, so changes made to a label before the call are seen.
        const Bitmap frame = Renderer::Capture();
        std::vector<Color> colors;
        // About a hundred samples, whatever the distance: over 300 units that is one every 3
        // units, so thinner strokes may be missed.
        for (float t = 0; t <= 1; t += 0.01f) {
            const Vec2 ui = glm::mix(from, to, t);
            const Vec2 pixel = Screen::ToWindow(Camera::ForWidgets()->WorldToScreenPoint(ui * UIRoot::Scale));
            colors.push_back(frame.ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        }
        return colors;
    }
    static int Count(const std::vector<Color>& colors, auto test) {
        return static_cast<int>(std::ranges::count_if(colors, test));
    }
};

// The first character of each line.
std::u32string LineStarts(const TextLayout& layout) {
    std::u32string starts;
    // No glyph has line -1, so the very first one counts as a start. A line without glyphs adds no
    // character.
    int line = -1;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.line != line) starts += glyph.character;
        line = glyph.line;
    }
    return starts;
}

TEST_F(LabelTest, ColourMarksColourTheirStretchAndAreTakenOut) {
    // The marks work as a stack: red is put on, then green over it. The first [-] uncovers red for
    // d, and the second leaves e with no colour, as a had.
    const auto text = TextLayout::Parse("a[ff0000]b[00ff00]c[-]d[-]e", true);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_FALSE(text[0].color);
    EXPECT_EQ(text[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(text[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(text[3].color, Color(1, 0, 0, 1)) << "[-] goes back to the colour before";
    EXPECT_FALSE(text[4].color);

    // The eight characters of the bad mark and the x make 9. The [-] is well formed and is still
    // taken out, though there is no colour to end.
    EXPECT_EQ(TextLayout::Parse("[zz0000]x[-]", true).size(), 9u) << "a malformed mark is text";
    EXPECT_EQ(TextLayout::Parse("[ff0000]x", false).size(), 9u) << "without markup";
    // The label returns its text as it was given, with the marks still in it.
    EXPECT_EQ(MakeLabel(R"(text="[ff0000]Red[-]")")->GetText(), "[ff0000]Red[-]");
}

TEST_F(LabelTest, NoLineStartsWithClosingPunctuationOrASmallKana) {
    EXPECT_TRUE(LineBreaking::CanBreakBetween(U'の', U'花'));
    EXPECT_TRUE(LineBreaking::CanBreakBetween(U' ', U'w'));
    EXPECT_FALSE(LineBreaking::CanBreakBetween(U'a', U'b'));
    EXPECT_FALSE(LineBreaking::CanBreakBetween(U'花', U'。'));
    EXPECT_FALSE(LineBreaking::CanBreakBetween(U'ち', U'ょ'));
    // The reverse case: an opening bracket may not be left behind at the end of a line.
    EXPECT_FALSE(LineBreaking::CanBreakBetween(U'「', U'花'));

    const auto text =
        TextLayout::Parse("ちょっと待って、「きょう」は東京へ行きましょう。ジュースをください！ありがとう。", true);
    const std::u32string forbidden = U"、。」ょっゅゃュー！";
    // Steps of 17 give 46 widths, so that the line ends fall on many different characters of the
    // text.
    for (float width = 120; width < 900; width += 17) {
        const TextLayout layout = TextLayout::Make(text, {.fontSize = 40}, width);
        for (const char32_t start : LineStarts(layout)) {
            EXPECT_EQ(forbidden.find(start), std::u32string::npos) << "a line starts badly at width " << width;
        }
        // The allowance is one character at size 40, room for a mark that may not start the next
        // line and stays on this one though it does not fit.
        for (const float line : layout.lineWidths) EXPECT_LE(line, width + 40) << "at width " << width;
    }
}

TEST_F(LabelTest, EnglishWrapsAtSpacesAndCutsOnlyWordsLongerThanALine) {
    const TextLayout wrapped = TextLayout::Make(TextLayout::Parse("one two three four", true), {}, 260);
    // The second line starts with the t of "three", so the space at the break is not carried over
    // to it.
    EXPECT_EQ(LineStarts(wrapped), U"ot") << "one two / three four";
    // There is no space to break at, so the word itself is cut. Here no line may pass the width,
    // not even by one character.
    const TextLayout cut = TextLayout::Make(TextLayout::Parse("abcdefghijklmnopqrstuvwxyz", true), {}, 200);
    EXPECT_GT(cut.lineWidths.size(), 1u);
    for (const float line : cut.lineWidths) EXPECT_LE(line, 200);
    // A width of 0 means no limit, so only the line breaks count, and the empty line between a and
    // b is a line of its own.
    EXPECT_EQ(TextLayout::Make(TextLayout::Parse("a\n\nb", true), {}, 0).lineWidths.size(), 3u);
}

TEST_F(LabelTest, OverflowModesSizeTheBoxOrShrinkTheText) {
    // Given neither a size nor an overflow mode, the label takes its box from the text, so the box
    // follows when the text changes.
    const Ref<Label> free = MakeLabel(R"(text="Hello" fontSize="50")");
    const Vec2 size = free->GetSize();
    EXPECT_GT(size.x, 80);
    EXPECT_THAT(size.y, testing::AllOf(testing::Ge(50 * 1.2f), testing::Le(50 * 1.5f))) << "one line";
    free->SetText("Hello, world");
    EXPECT_GT(free->GetWidth(), size.x) << "a label with no size grows with its text";

    // The width of 200 is kept and makes the text wrap, while the height of 10 gives way to what
    // the lines need.
    const Ref<Label> tall = MakeLabel(R"(text="one two three four five six" size="200,10" overflow="ResizeHeight")");
    EXPECT_EQ(tall->GetWidth(), 200);
    EXPECT_GT(tall->GetLineCount(), 2);
    EXPECT_EQ(tall->GetHeight(), tall->GetPrintedSize().y);

    // With a size and no overflow mode, the box stays and the font shrinks from 60 until the text
    // fits both ways. A text made to fit like this does not count as overflowing.
    const Ref<Label> shrunk = MakeLabel(R"(text="Collect the stars" fontSize="60" size="300,80")");
    EXPECT_LT(shrunk->GetPrintedFontSize(), 60);
    EXPECT_LE(shrunk->GetPrintedSize().x, 300);
    EXPECT_LE(shrunk->GetPrintedSize().y, 80);
    EXPECT_FALSE(shrunk->Overflows());

    // Shrinking has its limit: this text still does not fit when the font stops getting smaller,
    // and the label says so.
    const Ref<Label> squeezed =
        MakeLabel(R"(text="A long sentence that never fits in so small a box" fontSize="60" size="120,40")");
    EXPECT_TRUE(squeezed->Overflows());
    // The height could grow, but maxLines holds it to one line, so the rest of the text is cut.
    // That counts as overflow too.
    const Ref<Label> cut = MakeLabel(R"(text="one two three four" size="150,10" overflow="ResizeHeight" maxLines="1")");
    EXPECT_EQ(cut->GetLineCount(), 1);
    EXPECT_TRUE(cut->Overflows());
}

TEST_F(LabelTest, SpacingWidensLinesAndParts) {
    const Ref<Label> plain = MakeLabel(R"(text="abcd")");
    const Ref<Label> spaced = MakeLabel(R"(text="abcd" spacing="10,0")");
    // Spacing goes between characters and not after the last: four letters have three gaps, 3 * 10
    // = 30.
    EXPECT_NEAR(spaced->GetWidth(), plain->GetWidth() + 30, 0.5f);
    const Ref<Label> lines = MakeLabel(R"(text="a&#10;b" spacing="0,20")");
    // Two lines have one gap, so the height grows by 20 once.
    EXPECT_NEAR(lines->GetHeight(), MakeLabel(R"(text="a&#10;b")")->GetHeight() + 20, 0.5f);
}

TEST_F(LabelTest, PivotsAlignTheTextInItsBox) {
    // With the pivot at the left and the position at -400, the box spans -400 to 400. The short
    // text must lie in the first 150 units and leave the rest dark.
    const Ref<Label> label = MakeLabel(R"(text="Hi" fontSize="80" size="800,200" pivot="Left" pos="-400,0")");
    const auto lit = [](const Color& c) { return c.r > 0.5f; };
    EXPECT_GT(Count(Along({-400, 0}, {-250, 0}), lit), 0);
    EXPECT_EQ(Count(Along({-150, 0}, {400, 0}), lit), 0);
    label->SetPivot(Pivot::Right);
    // The position names the pivot's place, so moving it to 400 after the change puts the box back
    // over the same span. What moves is the text inside it.
    label->GetNode().SetLocalPosition({400, 0});
    EXPECT_EQ(Count(Along({-400, 0}, {150, 0}), lit), 0);
    EXPECT_GT(Count(Along({250, 0}, {400, 0}), lit), 0);
}

TEST_F(LabelTest, OutlinesShadowsAndGradientsAreDrawn) {
    MakeLabel(R"(text="I" fontSize="300" outline="14" outlineColor="#ff0000" shadow="0,-40" shadowColor="#0000ff"
                 gradient="#ffff00,#ff8000")");
    // Runs sideways through the single stem of the letter and so crosses the outline on both
    // sides.
    const std::vector<Color> across = Along({-150, 0}, {150, 0});
    EXPECT_GT(Count(across, [](const Color& c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }), 0) << "outline";
    // Runs from the top of the letter to well below its foot, where the shadow, moved down by 40,
    // comes out from under it.
    const std::vector<Color> down = Along({0, 140}, {0, -200});
    EXPECT_GT(Count(down, [](const Color& c) { return c.b > 0.8f && c.r < 0.2f; }), 0) << "shadow below";
    // The gradient runs from yellow at the top of the line to orange at its bottom.
    const auto fill = [](const Color& c) { return c.r > 0.9f && c.g > 0.3f && c.b < 0.2f; };
    // The fill's green goes from 1 in yellow to about 0.5 in orange, while the red outline has
    // none, so asking for more than 0.3 keeps the outline out. The samples run downwards, so the
    // front of the list is the top of the letter.
    std::vector<float> greens;
    for (const Color& c : down) {
        if (fill(c)) greens.push_back(c.g);
    }
    // Stops here if there are few samples: front and back of an empty list must not be read, and a
    // handful would say little about a gradient.
    ASSERT_GT(greens.size(), 10u);
    EXPECT_GT(greens.front(), greens.back() + 0.2f);
}

TEST_F(LabelTest, ATextTallerThanAnyPictureIsDrawnToItsLastLine) {
    // 300 lines are some 8,700 pixels high at this scale, beyond the largest picture.
    std::string text;
    for (int line = 1; line < 300; ++line) text += fmt::format("Line {}&#10;", line);
    text += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The pivot at the bottom makes the label grow upwards from y -900. Its last line thus stays
    // on the screen, while most of the others lie far above it.
    const Ref<Label> label = MakeLabel(fmt::format(R"(text="{}" size="1000,10" overflow="ResizeHeight" pivot="Bottom"
                                                      pos="0,-900")",
                                                   text));
    // Makes sure the test still tests something: at half a pixel a unit, the label must be taller
    // than 16384 units to pass 8192 pixels.
    ASSERT_GT(label->GetHeight() * 0.5f, 8192);
    const auto lit = [](const Color& c) { return c.r > 0.5f; };
    // Some 8,700 pixels are about 17,400 units, or 58 for each of the 300 lines. A row 28 units up
    // thus runs through the middle of the last line and crosses its capitals.
    EXPECT_GT(Count(Along({-500, -900 + 28}, {500, -900 + 28}), lit), 10);
}

// A label outside the interface's scale is drawn at hundreds of pixels a unit, and a long line on one row is wider
// than any picture: both are drawn whole, in a picture of bounded size.
TEST_F(LabelTest, AHugeOrVeryWideTextIsDrawnWholeInABoundedPicture) {
    struct Case {
        std::string text;
        float scale;
    };
    std::string wide;
    for (int word = 0; word < 60; ++word) wide += "festival ";
    // The first case is large through its scale, the second through its length: 60 words of 9
    // characters on one row, as a width of 0 never wraps.
    for (const Case& c : {Case{"The festival starts tomorrow.", 512}, Case{wide, 1}}) {
        SCOPED_TRACE(c.scale);
        const TextStyle style{.fontSize = 44};
        const TextLayout layout = TextLayout::Make(TextLayout::Parse(c.text, true), style, 0);
        const TextImage image = TextImage::Draw(layout, style, {}, {0}, layout.size, c.scale);
        ASSERT_FALSE(image.strips.empty());
        size_t pixels = 0;
        for (const TextImage::Strip& strip : image.strips) {
            EXPECT_LE(strip.pixels.size.x, Bitmap::MaxSide);
            // The cast comes before the multiplication, so the product is formed in size_t and
            // cannot overflow an int.
            pixels += static_cast<size_t>(strip.pixels.size.x) * strip.pixels.size.y;
        }
        EXPECT_LE(pixels, size_t{Bitmap::MaxSide} * TextImage::StripPixels) << "pixels in all";
        // The far corner of the last strip must reach the far corner of the layout. Both are in
        // layout units, so the check holds whatever resolution the picture was given.
        const TextImage::Strip& last = image.strips.back();
        EXPECT_GE(last.topLeft.x + last.size.x, layout.size.x) << "the line's end is in the picture";
        EXPECT_GE(last.topLeft.y + last.size.y, layout.size.y) << "the line's foot is in the picture";
    }
}

TEST_F(LabelTest, MissingGlyphsComeFromTheFallbackFacesOrAreReported) {
    MakeLabel(R"(text="们 ✓ €")");  // Chinese, a symbol, a currency: not all in M PLUS.
    // A zero-width space and a variation selector: they may neither widen the text nor be reported
    // as missing glyphs.
    const Ref<Label> joined = MakeLabel(R"(text="a&#x200B;b&#xFE0F;")");
    EXPECT_NEAR(joined->GetWidth(), MakeLabel(R"(text="ab")")->GetWidth(), 0.01f) << "zero-width characters";
    EXPECT_THAT(Faults::Missing(), testing::IsEmpty());
    // U+E000 belongs to the private use area, where Unicode assigns no characters, so it serves as
    // a glyph that the faces lack.
    MakeLabel(R"(text="&#xE000;")");
    EXPECT_THAT(Faults::Missing(), testing::Contains(testing::HasSubstr("U+E000")));
    Faults::Reset();
}

// A paragraph that M PLUS cannot set whole is set in one fallback, at the weight it asked for; the next paragraph,
// which M PLUS can set, is not.
TEST_F(LabelTest, AParagraphThatNeedsAFallbackReadsAsOneFaceOfItsOwnWeight) {
    const auto inked = [](const Fonts::GlyphImage& image) {
        // The starting value sets the type of the sum, so the coverage is added up in 64 bits.
        return std::accumulate(image.coverage.begin(), image.coverage.end(), int64_t{0});
    };
    for (const bool bold : {true, false}) {
        const TextStyle style{.face = {.bold = bold}};
        const TextLayout layout = TextLayout::Make(TextLayout::Parse("错误账号数据\nAccount", true), style, 0);
        // Has to stop the test on failure, because the glyphs' line numbers index an array of two
        // below.
        ASSERT_EQ(layout.lineWidths.size(), 2u);
        std::set<int> firstFaces[2];
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            // Face 0 is M PLUS; any other number is a fallback.
            firstFaces[glyph.line].insert(glyph.face.first);
            EXPECT_EQ(glyph.face.bold, bold);
        }
        EXPECT_EQ(firstFaces[0].size(), 1u) << "one face for the whole line, bold " << bold;
        EXPECT_NE(*firstFaces[0].begin(), 0) << "a fallback that has every character";
        EXPECT_EQ(firstFaces[1], std::set<int>{0}) << "the next paragraph keeps M PLUS";
    }
    const Fonts::Face boldFallback = Fonts::ForLine(U"错误", {.bold = true});
    const Fonts::Face plainFallback = Fonts::ForLine(U"错误", {.bold = false});
    // Compares the total ink of the same character at the same size: the bold one must have at
    // least 15 percent more, which a fallback that ignored the weight would not reach.
    EXPECT_GT(inked(Fonts::Rasterise(U'错', boldFallback, 64)),
              inked(Fonts::Rasterise(U'错', plainFallback, 64)) * 1.15)
        << "a fallback without a bold cut is drawn bold";
    EXPECT_THAT(Faults::Missing(), testing::IsEmpty());
}

// What the screen checks list: only labels that are drawn, each with its path and text, and a shrunk text that
// fits is no problem.
TEST_F(LabelTest, DrawnLabelsThatLackAGlyphOrOverflowAreListedWithPathAndText) {
    LabelProblems::Reset();
    // Sits inside another node, so that the path in the list has more than one part to show.
    Make(R"(<Node name="Box"><Label name="Sign" text="Go &#xE000;"/></Node>)");
    MakeLabel(R"(name="Long" text="A long sentence that never fits in so small a box" fontSize="60" size="120,40")");
    MakeLabel(R"(name="Cut" text="one two three four" size="150,10" overflow="ResizeHeight" maxLines="1")");
    MakeLabel(R"(name="Fits" text="Collect the stars" fontSize="60" size="300,80")");
    // Has the long text in the small box of the one above, but is not active, so it is never drawn
    // and must not be listed.
    MakeLabel(R"(name="Hidden" text="A long sentence that never fits in so small a box" size="120,40" active="false")");
    EXPECT_THAT(LabelProblems::List(), testing::IsEmpty()) << "nothing is looked at before it is drawn";
    // Drawing is what fills the list, so the capture has to come between the empty check and the
    // full one.
    Renderer::Capture();
    using testing::Field;
    const auto problem = [](LabelProblems::Kind kind, std::string path, std::string text) {
        return testing::AllOf(Field(&LabelProblems::Problem::kind, kind),
                              Field(&LabelProblems::Problem::path, testing::EndsWith(path)),
                              Field(&LabelProblems::Problem::text, text));
    };
    // The order of the findings is left open. Each path is compared by its end, so the nodes above
    // the label do not matter. Fits and Hidden must both be absent.
    EXPECT_THAT(LabelProblems::List(),
                testing::UnorderedElementsAre(
                    problem(LabelProblems::Kind::MissingGlyph, "Box/Sign", "Go \uE000"),
                    problem(LabelProblems::Kind::Overflow, "Long", "A long sentence that never fits in so small a box"),
                    problem(LabelProblems::Kind::Overflow, "Cut", "one two three four")));
    EXPECT_THAT(LabelProblems::Describe(), testing::HasSubstr("missing glyph U+E000 in"));

    Renderer::Capture();
    EXPECT_EQ(LabelProblems::List().size(), 3u) << "a label drawn again as it was is not listed twice";
    // Both lists now hold what this test provoked, and clearing one does not stand in for clearing
    // the other.
    LabelProblems::Reset();
    Faults::Reset();
}

}  // namespace
}  // namespace Tolva
