/*
 * Cleans the password as it is typed and raises Request with it once it passes the full check.
 * Each change runs through CheckInputText, which also decides whether the confirm button can be
 * pressed.
 */
#include "windows/account/InheritanceWindow.h"

#include "engine/widgets/TextInput.h"
#include "windows/account/TransferInput.h"

namespace Tolva {

TOLVA_COMPONENT(InheritanceWindow);

void InheritanceWindow::InitializeComponent() {
    TransferInput::SetReady(PlayBtn, PlayBtnSprite, false);
    InputMsg->SetOnChange(WhileAlive([this] { CheckInputText(); }));
    RaiseOnClick(CloseBtn, InheritanceEvent::Close);
    PlayBtn->SetOnClick(WhileAlive([this] {
        const std::string password = InputMsg->GetValue();
        // The button wakes at the first character, so length and alphabet are checked here: "abc"
        // can be pressed but raises BadPassword.
        if (!TransferInput::IsGoodPassword(password)) return Raise(InheritanceEvent::BadPassword);
        Raise(InheritanceEvent::Request, {.Text = password});
    }));
}

void InheritanceWindow::CheckInputText() {
    const std::string filtered = TransferInput::Filter(InputMsg->GetValue(), true);
    // Written back only when something was removed; a second pass over the cleaned text changes
    // nothing.
    if (filtered != InputMsg->GetValue()) InputMsg->SetValue(filtered);
    TransferInput::SetReady(PlayBtn, PlayBtnSprite, !filtered.empty());
}

}  // namespace Tolva
