/*
 * Collects the player's consent through three boxes and one box that sets them together. The
 * marks' active state is the only record of what is ticked, and OnBox and OnAll keep the shared
 * mark and the button's look in step with it. OnOk stores the consent in the preferences and
 * raises Close.
 */
#include "windows/title/CheckYSWindow.h"

#include <algorithm>

#include "core/Super.h"
#include "engine/storage/Preferences.h"
#include "windows/account/TransferInput.h"

namespace Tolva {
namespace {

// UserLogin reads the same key before it starts the game, so the two must match.
constexpr std::string_view AgreeGameRule = "AgreeGameRule";

}  // namespace

TOLVA_COMPONENT(CheckYSWindow);

void CheckYSWindow::InitializeComponent() {
    for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->SetOnClick(WhileAlive([this, i] { OnBox(i); }));
    OnClickSelectAllBtn->SetOnClick(WhileAlive([this] { OnAll(); }));
    OnOKBtn->SetOnClick(WhileAlive([this] { OnOk(); }));
    RaiseOnClick(Btn01, ConsentEvent::TermsOfUse);
    RaiseOnClick(Btn02, ConsentEvent::Privacy);
    RaiseOnClick(CloseBtn, ConsentEvent::Close);
    for (const auto& mark : marks_) mark->SetActive(false);
    SelectAllObj->SetActive(false);
    SetOkLook(false);
}

void CheckYSWindow::SetOkLook(bool ready) {
    // Only the look: a press with a box left empty is still taken, and does nothing.
    TransferInput::SetLook(OnOKBtn, OkSprite, ready);
}

void CheckYSWindow::OnBox(size_t index) {
    // Clearing one box also clears the shared mark, since not all are ticked any more.
    if (marks_[index]->IsActiveSelf()) {
        SetOkLook(false);
        marks_[index]->SetActive(false);
        SelectAllObj->SetActive(false);
        return;
    }
    marks_[index]->SetActive(true);
    if (std::ranges::all_of(marks_, [](const auto& mark) { return mark->IsActiveSelf(); })) {
        SelectAllObj->SetActive(true);
        SetOkLook(true);
    }
}

void CheckYSWindow::OnAll() {
    // The shared mark decides the direction: with two of three boxes ticked it is off, so a press
    // ticks all three; the next press clears them.
    const bool tick = !SelectAllObj->IsActiveSelf();
    SetOkLook(tick);
    SelectAllObj->SetActive(tick);
    for (const auto& mark : marks_) mark->SetActive(tick);
}

void CheckYSWindow::OnOk() {
    if (AllTicked() && std::ranges::all_of(marks_, [](const auto& mark) { return mark->IsActiveSelf(); })) {
        Super::SendAttributionEvents("tutorial_start");
        Preferences::SetInt(AgreeGameRule, 1);
    }
    // The stored value decides, so the consent has to be written above before it is read here.
    if (Preferences::GetInt(AgreeGameRule) == 1) Raise(ConsentEvent::Close);
}

}  // namespace Tolva
