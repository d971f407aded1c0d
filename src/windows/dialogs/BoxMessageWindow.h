// The game screen's message box: a title, a text and up to two buttons. It only reports which one was pressed.
#pragma once

#include "core/ui/BoxLayout.h"
#include "core/ui/UserControl.h"

namespace Tolva {

enum class BoxEvent { Cancel = 0, Ok = 1 };

class BoxMessageWindow final : public UserControl {
public:
    // Shows the buttons of the layout; another value leaves them as they are.
    void InitBoxMessage(BoxLayout type);

    Control<Label> ui_titleLabel{this, "ui_titleLabel"};
    Control<Label> ui_mainLabel{this, "ui_mainLabel"};
    Control<Label> closeBtnLabel{this, "closeBtnLabel"};
    Control<Label> okBtnLabel{this, "okBtnLabel"};

private:
    void InitializeComponent() override;

    Control<Button> CloseOneBtn{this, "CloseOneBtn"};
    Control<Button> CloseTwoBtn{this, "CloseTwoBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Grid> btnGrid{this, "btnGrid"};
};

}  // namespace Tolva
