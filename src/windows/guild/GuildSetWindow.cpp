/*
 * Edits a guild's type and required level on working copies, C_GuildType and C_GuildNeedLevel, and
 * raises them with the guild id on confirm, while Data keeps what was received. The stepper writes
 * the level straight into C_GuildNeedLevel by reference.
 */
#include "windows/guild/GuildSetWindow.h"

#include "core/text/Languages.h"
#include "windows/guild/GuildPage.h"
#include "windows/guild/GuildState.h"

namespace Tolva {

TOLVA_COMPONENT(GuildSetWindow);

void GuildSetWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, GuildSetEvent::Close);
    RaiseOnClick(ChangeTeamBtn, GuildSetEvent::ChangeIcon);
    EnterBtn->SetOnClick(WhileAlive([this] {
        Raise(GuildSetEvent::Confirm, {.obj = std::vector<int>{Data.guildID, C_GuildType ? 1 : 0, C_GuildNeedLevel}});
    }));
    for (const Ref<Button> arrow : {Ref<Button>(LeftGuildTypeBtn), Ref<Button>(RightGuildTypeBtn)}) {
        arrow->SetOnClick(WhileAlive([this] {
            // There are two types, so both arrows do the same: flip.
            C_GuildType = !C_GuildType;
            ShowType();
        }));
    }
    needLevel_.Connect(*this, LeftGuildNeedLevelBtn, RightGuildNeedLevelBtn);
}

void GuildSetWindow::InitGuildData(const GuildData& data) {
    Data = data;
    // Read only here; a change of job shows at the next InitGuildData.
    const bool leader = Global::CurGuildJobType == GuildLeaderJob;
    for (const Ref<Button> control :
         {Ref<Button>(EnterBtn), Ref<Button>(LeftGuildTypeBtn), Ref<Button>(RightGuildTypeBtn),
          Ref<Button>(LeftGuildNeedLevelBtn), Ref<Button>(RightGuildNeedLevelBtn)}) {
        control->SetActive(leader);
    }
    GuildIcon->SetSpriteName(data.guildIcon);
    // Any type but 0 becomes true and is confirmed as 1.
    C_GuildType = data.guildType != 0;
    C_GuildNeedLevel = data.guildAddLevel;
    GuildNameLabel->SetText(data.guildName);
    // Shows the guild's level unclamped: 60 reads 60 even for a player at 40, until a step or a
    // check.
    needLevel_.Show();
    ShowType();
}

void GuildSetWindow::Update() {
    needLevel_.Update();
}

void GuildSetWindow::ShowType() {
    Global::GetLanguagesStr(GuildTypeLabel, GuildTypeText(C_GuildType ? 1 : 0));
}

}  // namespace Tolva
