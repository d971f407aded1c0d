// The game screen's second message box. It knows only the layouts with a cancel button.
#pragma once

#include "core/ui/BoxLayout.h"
#include "core/ui/UserControl.h"
#include "windows/dialogs/BoxMessageWindow.h"

namespace Tolva {

class BoxMessageWindow1 final : public UserControl {
public:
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
