// Transfer out: the player chooses the password that goes with a transfer code.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class InheritanceEvent { Close = 0, Request = 1, BadPassword = 2 };

class InheritanceWindow final : public UserControl {
private:
    void InitializeComponent() override;
    void CheckInputText();

    Control<TextInput> InputMsg{this, "InputMsg"};
    Control<Button> PlayBtn{this, "PlayBtn"};
    Control<Sprite> PlayBtnSprite{this, "PlayBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
};

}  // namespace Tolva
