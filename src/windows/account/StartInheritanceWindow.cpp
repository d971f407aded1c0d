/*
 * Shows an issued code and password and copies both to the clipboard on request. InitWindow must
 * run before the copy button is of use, as it stores the two strings.
 */
#include "windows/account/StartInheritanceWindow.h"

#include "engine/base/Strings.h"
#include "engine/device/Device.h"

namespace Tolva {

TOLVA_COMPONENT(StartInheritanceWindow);

void StartInheritanceWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, StartInheritanceEvent::Close);
    RaiseOnClick(PlayBtn, StartInheritanceEvent::Close);
    CopyBtn->SetOnClick(WhileAlive([this] {
        Device::Current().SetClipboard(accountStr + " " + passwordStr);
        Raise(StartInheritanceEvent::Copied);
    }));
}

void StartInheritanceWindow::InitWindow(const std::string& account, const std::string& pas) {
    accountStr = account;
    passwordStr = pas;
    // The label's own text is the template. Its placeholder is gone after the first call, so call
    // this once for each window.
    AccountLabel->SetText(Replace(AccountLabel->GetText(), "XXX", account));
    PasLabel->SetText(Replace(PasLabel->GetText(), "YYY", pas));
}

}  // namespace Tolva
