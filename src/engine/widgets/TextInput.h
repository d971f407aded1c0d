// A field for typing, with a placeholder, input-method composition and paste. Shows its text on its "Text" label.
#pragma once

#include <functional>
#include <string>

#include "engine/input/PointerListener.h"
#include "engine/input/WidgetInput.h"
#include "engine/scene/Control.h"
#include "engine/widgets/Label.h"

namespace Tolva {

// A collider is added when missing. Template: limit (UTF-16 units), password="true", multiline="true". The placeholder
// is the label with list="Placeholder", shown while the field is empty.
class TextInput final : public Component, public PointerListener, public KeyboardListener {
public:
    // What a password field shows for each character.
    static constexpr std::string_view PasswordMark = "●";

    // Never includes what an input method is still composing.
    const std::string& GetValue() const;
    // Runs the change handler when the value differs, except from inside that handler.
    void SetValue(std::string value);
    Ref<Label> GetPlaceholder() const;
    bool IsFocused() const;
    // Takes the keyboard, as a click does.
    void Focus();

    void SetOnChange(std::function<void()> handler);
    void SetOnSubmit(std::function<void()> handler);

    void Configure(const Attributes& attributes) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnClick() override;
    void OnKeyboard(const InputEvent& event) override;
    void OnFocusLost() override;

private:
    void Insert(std::string_view text);
    void Show();
    // Blinks after the text while the field has the focus.
    void PlaceCaret();

    Control<Label> text_{this, "Text", Optional};
    Controls<Label> placeholders_{this, "Placeholder", Optional};
    Ref<Widget> caret_;
    float blink_ = 0;
    std::string value_;
    std::string composing_;
    std::function<void()> onChange_;
    std::function<void()> onSubmit_;
    int limit_ = 0;
    bool password_ = false;
    bool multiline_ = false;
    bool changing_ = false;
};

}  // namespace Tolva
