/*
 * Edits the player's signature: each change of the input is filtered at once, and OK checks the
 * text, stores it through StorageManager and then raises Stored. A refused text shows its tip, and
 * nothing is stored or raised.
 */
#include "windows/profile/ChangePlayerDetailWindow.h"

#include "core/Super.h"
#include "data/player/RoleData.h"
#include "data/settings/WordFilter.h"
#include "data/storage/StorageManager.h"
#include "engine/widgets/TextInput.h"
#include "windows/account/NewChangerNameWindow.h"

namespace Tolva {
namespace {

constexpr int EmptyTip = 6188, ForbiddenTip = 6187;

}  // namespace

TOLVA_COMPONENT(ChangePlayerDetailWindow);

// The empty text is refused first, with its own tip. FilterFiledsBool gives true for a text that
// may be used.
int ChangePlayerDetailWindow::CheckSignature(std::string_view text) {
    if (text.empty()) return EmptyTip;
    if (!Global::FilterFiledsBool(text)) return ForbiddenTip;
    return 0;
}

void ChangePlayerDetailWindow::InitializeComponent() {
    PlayerInputLabel->SetValue(Player().RoleSignature);
    PlayerInputLabel->SetOnChange(WhileAlive([this] { CheckInputText(); }));
    RaiseOnClick(CloseBtn, ChangeDetailEvent::Close);
    OkBtn->SetOnClick(WhileAlive([this] {
        const std::string text = PlayerInputLabel->GetValue();
        if (const int tip = CheckSignature(text)) return Super::ShowTips(tip);
        StorageManager::SetRoleDig(text);
        Raise(ChangeDetailEvent::Stored);
    }));
}

void ChangePlayerDetailWindow::CheckInputText() {
    const std::string filtered = NewChangerNameWindow::StripUnshowable(PlayerInputLabel->GetValue());
    // Written back only if something was stripped; an unconditional write could set off the change
    // handler again and again.
    if (filtered != PlayerInputLabel->GetValue()) PlayerInputLabel->SetValue(filtered);
}

}  // namespace Tolva
