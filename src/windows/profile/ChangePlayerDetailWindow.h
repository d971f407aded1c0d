// Editing the signature of the profile. The window stores an accepted signature itself.
#pragma once

#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

enum class ChangeDetailEvent { Close = 0, Stored = 1 };

class ChangePlayerDetailWindow final : public UserControl {
public:
    // The tip that refuses a signature, or 0.
    static int CheckSignature(std::string_view text);

private:
    void InitializeComponent() override;
    void CheckInputText();

    Control<TextInput> PlayerInputLabel{this, "PlayerInputLabel"};
    Control<Button> OkBtn{this, "OkBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
