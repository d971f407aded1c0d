#include "engine/widgets/LineBreaking.h"
#include "engine/widgets/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class LabelTest : public EngineTest {
protected:
    Ref<Label> MakeLabel(std::string_view attributes) {
        return Make(fmt::format("<Label {}/>", attributes))->GetComponent<Label>();
    }
};

// The first character of each line.
std::u32string LineStarts(const TextLayout& layout) {
    std::u32string starts;
    int line = -1;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.line != line) starts += glyph.character;
        line = glyph.line;
    }
    return starts;
}

TEST_F(LabelTest, ColourMarksColourTheirStretchAndAreTakenOut) {
    const auto text = TextLayout::Parse("a[ff0000]b[00ff00]c[-]d[-]e", true);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_FALSE(text[0].color);
    EXPECT_EQ(text[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(text[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(text[3].color, Color(1, 0, 0, 1)) << "[-] goes back to the colour before";
    EXPECT_FALSE(text[4].color);

    EXPECT_EQ(TextLayout::Parse("[zz0000]x[-]", true).size(), 9u) << "a malformed mark is text";
    EXPECT_EQ(TextLayout::Parse("[ff0000]x", false).size(), 9u) << "without markup";
    EXPECT_EQ(MakeLabel(R"(text="[ff0000]Red[-]")")->GetText(), "[ff0000]Red[-]");
}

TEST_F(LabelTest, NoLineStartsWithClosingPunctuationOrASmallKana) {
    EXPECT_TRUE(LineBreaking::CanBreakBetween(U'の', U'花'));
    EXPECT_TRUE(LineBreaking::CanBreakBetween(U' ', U'w'));
    EXPECT_FALSE(LineBreaking::CanBreakBetween(U'a', U'b'));
    EXPECT_FALSE(LineBreaking::CanBreakBetween(U'花', U'。'));
    EXPECT_FALSE(LineBreaking::CanBreakBetween(U'ち', U'ょ'));
    EXPECT_FALSE(LineBreaking::CanBreakBetween(U'「', U'花'));

    const auto text =
        TextLayout::Parse("ちょっと待って、「きょう」は東京へ行きましょう。ジュースをください！ありがとう。", true);
    const std::u32string forbidden = U"、。」ょっゅゃュー！";
    for (float width = 120; width < 900; width += 17) {
        const TextLayout layout = TextLayout::Make(text, {.fontSize = 40}, width);
        for (const char32_t start : LineStarts(layout)) {
            EXPECT_EQ(forbidden.find(start), std::u32string::npos) << "a line starts badly at width " << width;
        }
        for (const float line : layout.lineWidths) EXPECT_LE(line, width + 40) << "at width " << width;
    }
}

TEST_F(LabelTest, EnglishWrapsAtSpacesAndCutsOnlyWordsLongerThanALine) {
    const TextLayout wrapped = TextLayout::Make(TextLayout::Parse("one two three four", true), {}, 260);
    EXPECT_EQ(LineStarts(wrapped), U"ot") << "one two / three four";
    const TextLayout cut = TextLayout::Make(TextLayout::Parse("abcdefghijklmnopqrstuvwxyz", true), {}, 200);
    EXPECT_GT(cut.lineWidths.size(), 1u);
    for (const float line : cut.lineWidths) EXPECT_LE(line, 200);
    EXPECT_EQ(TextLayout::Make(TextLayout::Parse("a\n\nb", true), {}, 0).lineWidths.size(), 3u);
}

TEST_F(LabelTest, OverflowModesSizeTheBoxOrShrinkTheText) {
    const Ref<Label> free = MakeLabel(R"(text="Hello" fontSize="50")");
    const Vec2 size = free->GetSize();
    EXPECT_GT(size.x, 80);
    EXPECT_THAT(size.y, testing::AllOf(testing::Ge(50 * 1.2f), testing::Le(50 * 1.5f))) << "one line";
    free->SetText("Hello, world");
    EXPECT_GT(free->GetWidth(), size.x) << "a label with no size grows with its text";

    const Ref<Label> tall = MakeLabel(R"(text="one two three four five six" size="200,10" overflow="ResizeHeight")");
    EXPECT_EQ(tall->GetWidth(), 200);
    EXPECT_GT(tall->GetLineCount(), 2);
    EXPECT_EQ(tall->GetHeight(), tall->GetPrintedSize().y);

    const Ref<Label> shrunk = MakeLabel(R"(text="Collect the stars" fontSize="60" size="300,80")");
    EXPECT_LT(shrunk->GetPrintedFontSize(), 60);
    EXPECT_LE(shrunk->GetPrintedSize().x, 300);
    EXPECT_LE(shrunk->GetPrintedSize().y, 80);
    EXPECT_FALSE(shrunk->Overflows());

    const Ref<Label> squeezed =
        MakeLabel(R"(text="A long sentence that never fits in so small a box" fontSize="60" size="120,40")");
    EXPECT_TRUE(squeezed->Overflows());
    const Ref<Label> cut = MakeLabel(R"(text="one two three four" size="150,10" overflow="ResizeHeight" maxLines="1")");
    EXPECT_EQ(cut->GetLineCount(), 1);
    EXPECT_TRUE(cut->Overflows());
}

TEST_F(LabelTest, SpacingWidensLinesAndParts) {
    const Ref<Label> plain = MakeLabel(R"(text="abcd")");
    const Ref<Label> spaced = MakeLabel(R"(text="abcd" spacing="10,0")");
    EXPECT_NEAR(spaced->GetWidth(), plain->GetWidth() + 30, 0.5f);
    const Ref<Label> lines = MakeLabel(R"(text="a&#10;b" spacing="0,20")");
    EXPECT_NEAR(lines->GetHeight(), MakeLabel(R"(text="a&#10;b")")->GetHeight() + 20, 0.5f);
}

TEST_F(LabelTest, MissingGlyphsComeFromTheFallbackFacesOrAreReported) {
    MakeLabel(R"(text="们 ✓ €")");  // Chinese, a symbol, a currency: not all in M PLUS.
    EXPECT_THAT(Faults::Missing(), testing::IsEmpty());
    MakeLabel(R"(text="&#xE000;")");
    EXPECT_THAT(Faults::Missing(), testing::Contains(testing::HasSubstr("U+E000")));
    Faults::Reset();
}

}  // namespace
}  // namespace Tolva
