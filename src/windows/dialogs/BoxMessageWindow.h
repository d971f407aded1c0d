// The game screen's message boxes: a title, a text and up to two buttons. They only report which one was pressed.
#pragma once

#include "core/ui/BoxLayout.h"
#include "core/ui/UserControl.h"

namespace Tolva {

enum class BoxEvent { Cancel = 0, Ok = 1 };

// What the two boxes share: their controls and what their buttons report.
class BoxMessageBase : public UserControl {
public:
    Control<Label> ui_titleLabel{this, "ui_titleLabel"};
    Control<Label> ui_mainLabel{this, "ui_mainLabel"};
    Control<Label> closeBtnLabel{this, "closeBtnLabel"};
    Control<Label> okBtnLabel{this, "okBtnLabel"};

protected:
    void InitializeComponent() override;

    Control<Button> CloseOneBtn{this, "CloseOneBtn"};
    Control<Button> CloseTwoBtn{this, "CloseTwoBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Grid> btnGrid{this, "btnGrid"};
};

class BoxMessageWindow final : public BoxMessageBase {
public:
    // Shows the buttons of the layout; another value leaves them as they are.
    void InitBoxMessage(BoxLayout type);
};

// The second box knows only the layouts with a cancel button.
class BoxMessageWindow1 final : public BoxMessageBase {
public:
    void InitBoxMessage(BoxLayout type);
};

}  // namespace Tolva
