/*
 * Shows the player's profile and turns its buttons into PlayerInfoEvent values for the owner,
 * which carries out the changes. After a change to the name, signature or head icon the owner
 * calls RefreshData to show the record again; the id and level are written once, when the window
 * is set up.
 */
#include "windows/profile/PlayerInfoWindow.h"

#include "core/text/Languages.h"
#include "data/player/RoleData.h"
#include "data/tables/Goods.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "windows/profile/HeadFrameItem.h"

namespace Tolva {
namespace {

constexpr int LevelText = 520;

}  // namespace

TOLVA_COMPONENT(PlayerInfoWindow);

void PlayerInfoWindow::InitializeComponent() {
    const RoleData& player = Player();
    ui_playerIDLabel->SetText(std::to_string(player.UserID));
    ui_playerLevel->SetText(Replace(Global::GetLanguagesStr(LevelText), "XXX", std::to_string(player.CurNumber)));
    RefreshData();
    bool anyNew = false;
    // One new icon is enough for the red mark; after the first hit IsNew is not asked again.
    for (const auto& row : Global::GetAllHeadIconData()) anyNew = anyNew || HeadFrameItem::IsNew(row->ID);
    RedObj->SetActive(anyNew);

    // This button is declared Optional, so a layout may lack it, unlike CloseBtn1.
    if (CloseBtn) RaiseOnClick(CloseBtn, PlayerInfoEvent::Close);
    RaiseOnClick(CloseBtn1, PlayerInfoEvent::Close);
    RaiseOnClick(ChanegBtn, PlayerInfoEvent::Rename);
    RaiseOnClick(ChangeHeadBtn, PlayerInfoEvent::HeadIcon);
    IDCopyBtn->SetOnClick(WhileAlive([this] {
        Device::Current().SetClipboard(std::to_string(Player().UserID));
        Raise(PlayerInfoEvent::Copied);
    }));
    ChanegDetailBtn->SetOnClick(
        WhileAlive([this] { Raise(PlayerInfoEvent::Signature, {.Text = ui_playerDetail->GetText()}); }));
}

void PlayerInfoWindow::RefreshData() {
    const RoleData& player = Player();
    // With no icon in the record the sprite keeps the picture it had.
    if (!player.CurPlayerHeadIcon.empty()) headIcon->SetSprite(player.CurPlayerHeadIcon);
    ui_playerName->SetText(player.RoleName);
    ui_playerDetail->SetText(player.RoleSignature);
}

}  // namespace Tolva
