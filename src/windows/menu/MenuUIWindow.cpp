/*
 * Gives each button its MenuEvent once, at set-up; a further entry needs a control, an event value
 * and a line in InitializeComponent.
 */
#include "windows/menu/MenuUIWindow.h"

namespace Tolva {

TOLVA_COMPONENT(MenuUIWindow);

void MenuUIWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn1, MenuEvent::Close);
    RaiseOnClick(HelpBtn, MenuEvent::Help);
    RaiseOnClick(DetailBtn, MenuEvent::Detail);
    RaiseOnClick(VoiceBtn, MenuEvent::Voice);
    RaiseOnClick(InheritBtn, MenuEvent::Inherit);
    RaiseOnClick(LoginOutBtn, MenuEvent::LoginOut);
    RaiseOnClick(CustomerBtn, MenuEvent::Customer);
    RaiseOnClick(MailBtn, MenuEvent::Mail);
    RaiseOnClick(DelAccountBtn, MenuEvent::DelAccount);
}

}  // namespace Tolva
