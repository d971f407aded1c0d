// A field for typing, with a placeholder, input-method composition and paste. Shows its text on its "Text" label.
#pragma once

#include <functional>
#include <string>

#include "engine/input/PointerListener.h"
#include "engine/input/WidgetInput.h"
#include "engine/widgets/Label.h"

namespace Tolva {

// Template: limit (UTF-16 units), password="true", multiline="true".
class TextInput final : public Component, public PointerListener, public KeyboardListener {
public:
    // Never includes what an input method is still composing.
    const std::string& GetValue() const;
    // Runs the change handler when the value differs, except from inside that handler.
    void SetValue(std::string value);
    Ref<Label> GetPlaceholder() const;

    void SetOnChange(std::function<void()> handler);
    void SetOnSubmit(std::function<void()> handler);

    void OnClick() override;
    void OnKeyboard(const InputEvent& event) override;
    void OnFocusLost() override;
};

}  // namespace Tolva
