// The top-level message box, usable before the game screen exists. Its opener sets the texts.
#pragma once

#include "core/ui/BoxLayout.h"
#include "core/ui/UserControl.h"

namespace Tolva {

enum class SuperBoxEvent { Cancel = 0, Ok = 1 };

class SuperBoxMessageWindow final : public UserControl {
public:
    Control<Label> ui_titleLabel{this, "ui_titleLabel"};
    Control<Label> ui_mainLabel{this, "ui_mainLabel"};
    Control<Label> closeOneBtnLabel{this, "closeOneBtnLabel"};
    Control<Label> closeTwoBtnLabel{this, "closeTwoBtnLabel"};

    // Knows only the two layouts with a cancel button; another leaves the buttons as they are.
    void InitBoxMessage(BoxLayout boxType);

private:
    void InitializeComponent() override;

    Control<Grid> btngrid{this, "btngrid"};
    Control<Button> CloseOneBtn{this, "CloseOneBtn"};
    Control<Button> OkBtn{this, "OkBtn"};
};

}  // namespace Tolva
