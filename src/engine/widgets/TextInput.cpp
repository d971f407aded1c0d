/*
 * Keeps a typed value apart from the text an input method is still composing, and shows both
 * together on the label. Keyboard events arrive in OnKeyboard; typing, paste and backspace all go
 * through SetValue, which applies the limit, refreshes the label and tells the change handler.
 * Show is the one place that writes the label and switches the placeholders. Update only drives
 * the caret, which exists once Start has found a text label.
 */
#include "engine/widgets/TextInput.h"

#include "engine/base/CallCopy.h"
#include "engine/base/Strings.h"
#include "engine/input/Clipboard.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace Tolva {
namespace {

// Seconds that the caret is shown, and then hidden.
constexpr float BlinkSeconds = 0.5f;
constexpr float CaretWidth = 4;
constexpr float CaretGap = 3;

// Drops control characters, and line ends from a field of one line.
std::string Typable(std::string_view text, bool multiline) {
    std::string kept;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so UTF-8 sequences pass through whole; a tab or carriage
        // return is dropped.
        if (c == '\n' ? multiline : byte >= 0x20 && byte != 0x7f) kept += c;
    }
    return kept;
}

// Removes the last whole character.
void EraseLast(std::string& text) {
    if (text.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a three-byte
    // character goes in one piece.
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    text.erase(at);
}

}  // namespace

TOLVA_COMPONENT(TextInput);

const std::string& TextInput::GetValue() const {
    return value_;
}

void TextInput::SetValue(std::string value) {
    // Cut before the comparison: with limit 3, adding "d" to "abc" gives "abc" again, which counts
    // as no change and runs no handler.
    if (limit_ > 0) value = Utf16Cut(value, limit_);
    if (value == value_) return;
    value_ = std::move(value);
    Show();
    // A handler may call SetValue itself, say to correct the text: the new value is stored and
    // shown, but the handler is not entered again.
    if (changing_ || !onChange_) return;
    changing_ = true;
    CallCopy(onChange_);
    changing_ = false;
}

Ref<Label> TextInput::GetPlaceholder() const {
    return placeholders_.empty() ? nullptr : placeholders_.front();
}

bool TextInput::IsFocused() const {
    return WidgetInput::GetFocus() == Ref<Component>(const_cast<TextInput*>(this));
}

void TextInput::Focus() {
    WidgetInput::SetFocus(Ref<Component>(this));
    Rect area;
    const Ref<Camera> camera = Camera::ForWidgets();
    if (const Ref<Collider> collider = GetComponent<Collider>(); collider && camera) {
        const Rect world = collider->GetWorldRect();
        const Vec2 a = Screen::ToWindow(camera->WorldToScreenPoint(world.min));
        const Vec2 b = Screen::ToWindow(camera->WorldToScreenPoint(world.max));
        // The corners are sorted again because the conversion to window coordinates may turn an
        // axis round. Without a collider or camera, area stays as it was made.
        area = {glm::min(a, b), glm::max(a, b)};
    }
    Input::SetTextEntry(true, area);
    Show();
}

void TextInput::SetOnChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
}
void TextInput::SetOnSubmit(std::function<void()> handler) {
    onSubmit_ = std::move(handler);
}

void TextInput::Configure(const Attributes& attributes) {
    GetNode().Need<Collider>();
    attributes.Read("limit", limit_);
    attributes.Read("password", password_);
    attributes.Read("multiline", multiline_);
}

void TextInput::Start() {
    // Without a text label no caret is made, and Update then returns early, so PlaceCaret can rely
    // on text_.
    if (text_) {
        const Template caret =
            Templates::Parse(R"(<Sprite name="Caret" sprite="CommonAtlas/white" active="false"/>)", "TextInput caret");
        caret_ = Templates::Instantiate(caret, GetNode())->GetComponent<Widget>();
    }
    Show();
}

void TextInput::Update() {
    if (!caret_) return;
    const bool focused = IsFocused();
    // Held at 0 while unfocused, so the caret shows at once when the field gets the focus.
    blink_ = focused ? blink_ + Time::Delta() : 0;
    // Taking off one full cycle, instead of setting 0, keeps the rhythm even across uneven frames.
    if (blink_ >= 2 * BlinkSeconds) blink_ -= 2 * BlinkSeconds;
    const bool shown = focused && composing_.empty() && blink_ < BlinkSeconds;
    if (shown != caret_->GetNode().IsActiveSelf()) caret_->GetNode().SetActive(shown);
    if (shown) PlaceCaret();
}

void TextInput::PlaceCaret() {
    const Label& label = *text_;
    const Rect box = label.GetLocalRect();
    const Vec2 printed = label.GetPrintedSize();
    const float height = label.GetPrintedFontSize() * 1.1f;
    // The text starts at the box's left, middle or right as the label's pivot says.
    const float align = static_cast<float>(static_cast<int>(label.GetPivot()) % 3) * 0.5f;
    // In a box 400 wide from x -200, a text 100 wide set in the middle ends at -200 + 300 * 0.5 +
    // 100 = 50.
    const float end = box.min.x + (box.Size().x - printed.x) * align + printed.x;
    caret_->SetSize({CaretWidth, height});
    caret_->SetColor(label.GetColor());
    caret_->GetNode().SetLocalPosition(label.GetNode().GetLocalPosition() +
                                       Vec2(end + CaretGap + CaretWidth / 2, box.Center().y));
}

void TextInput::OnDisable() {
    // Only the field that holds the focus gives it up, so disabling another one does not take the
    // keyboard from it.
    if (IsFocused()) WidgetInput::SetFocus(nullptr);
}

void TextInput::OnClick() {
    Focus();
}

void TextInput::Insert(std::string_view text) {
    SetValue(value_ + Typable(text, multiline_));
}

void TextInput::OnKeyboard(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::Text:
        composing_.clear();
        Insert(event.text);
        break;
    case InputEvent::Kind::Composition:
        // Line ends are dropped here even in a multiline field.
        composing_ = Typable(event.text, false);
        Show();
        break;
    case InputEvent::Kind::Key:
        if (!composing_.empty()) break;  // The input method has the keys while it composes.
        if (event.text == "backspace") {
            // Edits a copy, since SetValue compares with value_: shortening value_ in place would
            // look like no change and skip both the refresh and the handler.
            std::string shorter = value_;
            EraseLast(shorter);
            SetValue(std::move(shorter));
        } else if (event.text == "ctrl+v") {
            // Pasted text takes the same path as typing, so it is filtered and limited alike.
            Insert(Clipboard::GetText());
        } else if (event.text == "return" && multiline_) {
            // Tested before the submit branch, so in a multiline field the return key adds a line
            // and never submits.
            Insert("\n");
        } else if (event.text == "return") {
            if (onSubmit_) CallCopy(onSubmit_);
        } else if (event.text == "escape") {
            WidgetInput::SetFocus(nullptr);
        }
        break;
    default: break;
    }
}

void TextInput::OnFocusLost() {
    composing_.clear();
    Input::SetTextEntry(false);
    Show();
}

void TextInput::Show() {
    std::string shown;
    if (password_) {
        for (int i = Utf16Length(value_); i > 0; --i) shown += PasswordMark;
    } else {
        shown = value_;
    }
    shown += composing_;
    if (text_) text_->SetText(shown);
    for (const Ref<Label>& placeholder : placeholders_) {
        // Judged by what is shown, not by value_, so the placeholder already goes when composing
        // begins.
        if (placeholder) placeholder->GetNode().SetActive(shown.empty());
    }
}

}  // namespace Tolva
