/*
 * Shows the stamina and the price, and raises Confirm when the player may refill; the purchase
 * itself is left to whoever handles that event.
 */
#include "windows/dialogs/ToBuyTiLiWindow.h"

#include "core/Super.h"
#include "data/player/RoleData.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Strings.h"

namespace Tolva {

TOLVA_COMPONENT(ToBuyTiLiWindow);

void ToBuyTiLiWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, WindowEvent::Close);
    ToBuyBtn->SetOnClick(WhileAlive([this] { OnBuy(); }));
    ToBuyBtnLabel->SetNumber(ParseInt(Global::GetSystemParamsData("ToBuyTiLi")));
    RefreshWindow();
}

void ToBuyTiLiWindow::RefreshWindow() {
    // Without a player the label keeps its text.
    if (HasPlayer()) tiliLabel->SetNumber(Player().TiLi);
}

void ToBuyTiLiWindow::OnBuy() {
    constexpr int AlreadyFull = 2004;
    // Stamina above the maximum is refused just as a full one is: the player gets a tip and no
    // event is raised.
    if (Player().TiLi >= Player().GetTiLiMax()) return Super::ShowTips(AlreadyFull);
    Raise(WindowEvent::Confirm);
}

}  // namespace Tolva
