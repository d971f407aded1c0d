/*
 * Collects a transfer code and its password and raises LookUp with both. Both inputs share one
 * change handler, which cleans the edited text and then enables the confirm button if neither
 * input is empty. No format is checked here.
 */
#include "windows/account/LoginInheritanceWindow.h"

#include "core/Super.h"
#include "engine/widgets/TextInput.h"
#include "windows/account/TransferInput.h"

namespace Tolva {
namespace {

constexpr int EmptyTip = 2000;

}  // namespace

TOLVA_COMPONENT(LoginInheritanceWindow);

void LoginInheritanceWindow::InitializeComponent() {
    TransferInput::SetReady(OkBtn, OkBtnSprite, false);
    InputAccount->SetOnChange(WhileAlive([this] { CheckInputText(InputAccount); }));
    InputPassword->SetOnChange(WhileAlive([this] { CheckInputText(InputPassword); }));
    RaiseOnClick(CloseBtn, LoginInheritanceEvent::Close);
    OkBtn->SetOnClick(WhileAlive([this] {
        const std::string code = InputAccount->GetValue(), password = InputPassword->GetValue();
        if (code.empty() || password.empty()) return Super::ShowTips(EmptyTip);
        // The listener must read the password from Desc and the code from Text.
        Raise(LoginInheritanceEvent::LookUp, {.Desc = password, .Text = code});
    }));
}

// Cleans only the input that changed, but judges the button by both, so the two can be filled in
// either order and emptying one greys the button again.
void LoginInheritanceWindow::CheckInputText(const Ref<TextInput>& input) {
    // Spaces stay: the code is sent as it was typed.
    const std::string filtered = TransferInput::Filter(input->GetValue(), false);
    if (filtered != input->GetValue()) input->SetValue(filtered);
    TransferInput::SetReady(OkBtn, OkBtnSprite,
                            !InputAccount->GetValue().empty() && !InputPassword->GetValue().empty());
}

}  // namespace Tolva
