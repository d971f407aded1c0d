/*
 * Checks how a row of the language table is applied to a label: text, size, pivot, colour and
 * offset, then filled-in values and remaining time. The constructor loads a small table and builds
 * one grey label, and the tests apply rows to it in turn, so what one row leaves behind is the
 * starting point of the next.
 */
#include "core/text/Languages.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class LanguagesTest : public EngineTest {
protected:
    LanguagesTest() {
        Global::GetLangDict(R"([
            {"ID": 1, "Str": "Centre", "FontSize": 40, "FontPoint": 9, "FontColor": "FF0000,0000FF", "FontPos": "10,-4"},
            {"ID": 2, "Str": "Right", "FontPoint": 5, "FontColor": "0"},
            {"ID": 3, "Str": "Three", "FontColor": "FF0000,00FF00,0000FF"},
            {"ID": 4, "Str": "Plain", "FontColor": "00FF00"},
            {"ID": 5, "Str": "Gain XXX of YYY"}
        ])");
        label = Make(R"(<Label name="Words" text="before" fontSize="20" pivot="Left"/>)")->GetComponent<Label>();
        label->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    }

    Ref<Label> label;
};

TEST_F(LanguagesTest, ATextIdPutsItsTextSizePivotColourAndOffsetOnTheLabel) {
    const Vec2 start = label->GetLocalPosition();
    Global::GetLanguagesStr(label, 1);
    EXPECT_EQ(label->GetText(), "Centre");
    EXPECT_EQ(label->GetFontSize(), 40);
    EXPECT_EQ(label->GetPivot(), Pivot::Center);
    EXPECT_EQ(label->GetColor(), White);  // Under a gradient.
    EXPECT_EQ(label->GetLocalPosition(), start + Vec2(10, -4));
    // The offset is added to the current position, not to the original one, so applying the same
    // id twice moves the label by (20, -8).
    Global::GetLanguagesStr(label, 1);
    EXPECT_EQ(label->GetLocalPosition(), start + Vec2(20, -8));

    Global::GetLanguagesStr(label, 2);
    EXPECT_EQ(label->GetPivot(), Pivot::Right);
    EXPECT_EQ(label->GetColor(), White);
    // Grey again, so that the next check can tell an untouched colour from a white one: a row with
    // three colours changes nothing.
    label->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    Global::GetLanguagesStr(label, 3);
    EXPECT_EQ(label->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    Global::GetLanguagesStr(label, 4);
    EXPECT_EQ(label->GetColor(), Color(0, 1, 0, 1));
}

TEST_F(LanguagesTest, AnUnknownIdShowsItselfAndACallbackFillsInTheValues) {
    Global::GetLanguagesStr(label, 77);
    EXPECT_EQ(label->GetText(), "未知id：77");
    EXPECT_EQ(Global::GetLanguagesStr(77), "");
    Faults::Reset();  // The missing text was noted, as it should be.

    Global::SetFilledText(label, 5, "3", "5");
    EXPECT_EQ(label->GetText(), "Gain 3 of 5");
}

TEST_F(LanguagesTest, SecondsShowAsDaysHoursAndMinutes) {
    // 90061 is 86400 + 3600 + 60 + 1. Parts that are zero are left out, the space after the hours
    // stays, and less than a minute gives an empty text.
    for (const auto& [seconds, text] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"90061", "1D 1H 1M"}, {"3600", "1H "}, {"59", ""}}) {
        Global::LastTimeGoods(seconds, label);
        EXPECT_EQ(label->GetText(), text) << seconds;
    }
}

}  // namespace
}  // namespace Tolva
