/*
 * Drives an input field with pushed events and checks its value, its shown text, its focus and its
 * caret. The fixture builds one field with a limit of eight units and counts its change and submit
 * callbacks. Send pushes one event and runs a frame, so its effect can be checked right after the
 * call. Typed text reaches the field only while it has the focus, so a test clicks it or calls
 * Focus first.
 */
#include "engine/input/Clipboard.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class TextInputTest : public EngineTest {
protected:
    TextInputTest() {
        field = Make(R"(<InputField limit="8" pos="0,0"/>)")->GetComponent<TextInput>();
        field->GetPlaceholder()->SetText("Name");
        field->SetOnChange([this] { ++changes; });
        field->SetOnSubmit([this] { ++submits; });
        RunFrames(1);
    }

    void Send(InputEvent::Kind kind, std::string text) {
        Input::Push({.kind = kind, .text = std::move(text)});
        RunFrames(1);
    }
    // Reads the label on screen, which can differ from GetValue: it includes text still being
    // composed, and for a password it holds marks.
    std::string Shown() const { return field->GetNode().Find("Text")->GetComponent<Label>()->GetText(); }

    Ref<TextInput> field;
    int changes = 0;
    int submits = 0;
};

using Kind = InputEvent::Kind;

TEST_F(TextInputTest, TypingNeedsTheFocusWhichAClickGives) {
    Send(Kind::Text, "x");
    EXPECT_EQ(field->GetValue(), "");
    Click({0, 0});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::IsTextEntryOn());
    // The input method shows its candidates by the field: 680 units wide is 340 of the window's pixels.
    EXPECT_NEAR(Input::GetTextEntryArea().Size().x, 340, 2);
    // The field stands at the middle of the stage, so the area must contain the screen's centre
    // once that is converted to window coordinates.
    EXPECT_TRUE(Input::GetTextEntryArea().Contains(Screen::ToWindow(Screen::Size() * 0.5f)));
    Send(Kind::Text, "ab");
    EXPECT_EQ(field->GetValue(), "ab");
    EXPECT_FALSE(field->GetPlaceholder()->GetNode().IsActiveSelf());
    Send(Kind::Key, "backspace");
    EXPECT_EQ(field->GetValue(), "a");
    Send(Kind::Key, "return");
    EXPECT_EQ(submits, 1);
    // Typing "ab" and the backspace count as one change each. The "x" typed without focus and the
    // return key add none.
    EXPECT_EQ(changes, 2);

    Click({0, 600});
    EXPECT_FALSE(field->IsFocused()) << "a press elsewhere takes the focus away";
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(TextInputTest, CompositionShowsButIsNoPartOfTheValue) {
    field->Focus();
    Send(Kind::Composition, "にほ");
    EXPECT_EQ(field->GetValue(), "");
    EXPECT_EQ(Shown(), "にほ");
    EXPECT_FALSE(field->GetPlaceholder()->GetNode().IsActiveSelf());
    Send(Kind::Key, "backspace");
    EXPECT_EQ(Shown(), "にほ") << "the input method has the keys while it composes";
    Send(Kind::Text, "日本");
    EXPECT_EQ(field->GetValue(), "日本");
    EXPECT_EQ(Shown(), "日本");
}

TEST_F(TextInputTest, PasteKeepsToTheLimitAndDropsLineEnds) {
    field->Focus();
    Clipboard::SetText("pasted\nline and more");
    Send(Kind::Key, "ctrl+v");
    // Without the line end the text runs "pastedline and more"; its first eight units are "pasted"
    // and "li".
    EXPECT_EQ(field->GetValue(), "pastedli") << "eight UTF-16 units";
    field->SetValue("");
    // Five emojis are ten units. The limit of eight leaves room for four whole ones.
    field->SetValue("😀😀😀😀😀");
    EXPECT_EQ(field->GetValue(), "😀😀😀😀") << "a character is never halved";
}

// The handler sets the value again from within. That inner change is kept, giving "a!", but does
// not call the handler a second time; otherwise it would call itself over and over.
TEST_F(TextInputTest, TheChangeHandlerIsNotRunFromInsideItself) {
    field->SetOnChange([this] {
        ++changes;
        field->SetValue(field->GetValue() + "!");
    });
    field->SetValue("a");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(field->GetValue(), "a!");
}

TEST_F(TextInputTest, ACaretBlinksAfterTheTextWhileTheFieldHasTheFocus) {
    const Ref<Node> caret = field->GetNode().Find("Caret");
    ASSERT_TRUE(caret);
    EXPECT_FALSE(caret->IsActiveSelf());
    field->Focus();
    RunFrames(1);
    EXPECT_TRUE(caret->IsActiveSelf());
    // The caret's place in the empty field, against which its move after typing is measured.
    const float empty = caret->GetLocalPosition().x;
    Send(Kind::Text, "Mira");
    EXPECT_GT(caret->GetLocalPosition().x, empty + 50) << "after the text";
    // Half a second turns the caret off and another half turns it on again.
    RunSeconds(0.5f);
    EXPECT_FALSE(caret->IsActiveSelf()) << "blinks";
    RunSeconds(0.5f);
    EXPECT_TRUE(caret->IsActiveSelf());
    WidgetInput::SetFocus(nullptr);
    RunFrames(1);
    EXPECT_FALSE(caret->IsActiveSelf());
}

TEST_F(TextInputTest, PasswordsShowMarks) {
    const Ref<TextInput> secret = Make(R"(<InputField password="true" pos="0,400"/>)")->GetComponent<TextInput>();
    secret->SetValue("abc");
    // One mark stands for each character of the value, so "abc" shows three.
    EXPECT_EQ(secret->GetNode().Find("Text")->GetComponent<Label>()->GetText(), "●●●");
}

}  // namespace
}  // namespace Tolva
