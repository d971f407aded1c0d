// The system menu: nine buttons that lead to the game's system functions. It only raises; the controller acts.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class MenuEvent {
    Close = 0,
    Help = 1,
    Detail = 2,
    Voice = 3,
    Inherit = 4,
    LoginOut = 5,
    Customer = 6,
    Mail = 7,
    DelAccount = 8
};

class MenuUIWindow final : public UserControl {
private:
    void InitializeComponent() override;

    Control<Button> CloseBtn1{this, "CloseBtn1"};
    Control<Button> HelpBtn{this, "HelpBtn"};
    Control<Button> DetailBtn{this, "DetailBtn"};
    Control<Button> VoiceBtn{this, "VoiceBtn"};
    Control<Button> InheritBtn{this, "InheritBtn"};
    Control<Button> LoginOutBtn{this, "LoginOutBtn"};
    Control<Button> CustomerBtn{this, "CustomerBtn"};
    Control<Button> MailBtn{this, "MailBtn"};
    Control<Button> DelAccountBtn{this, "DelAccountBtn"};
};

}  // namespace Tolva
