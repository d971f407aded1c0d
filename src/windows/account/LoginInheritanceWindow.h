// Transfer in, on the new device: the code and the password issued on the old one.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class LoginInheritanceEvent { Close = 0, LookUp = 1 };

class LoginInheritanceWindow final : public UserControl {
private:
    void InitializeComponent() override;
    void CheckInputText(const Ref<TextInput>& input);

    Control<TextInput> InputAccount{this, "InputAccount"};
    Control<TextInput> InputPassword{this, "InputPassword"};
    Control<Button> OkBtn{this, "OkBtn"};
    Control<Sprite> OkBtnSprite{this, "OkBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
