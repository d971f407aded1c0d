/*
 * Raises the events of the guild's own page and shows the settings button to the leader only.
 * RefreshWindow brings the page's data up to date with the shared guild state.
 */
#include "windows/guild/GuildDetailWindow.h"

#include "windows/guild/GuildState.h"

namespace Tolva {

TOLVA_COMPONENT(GuildDetailWindow);

void GuildDetailWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, GuildDetailEvent::Close);
    SetBtn->SetOnClick(WhileAlive([this] { Raise(GuildDetailEvent::Settings, {.obj = Data}); }));
    LeaveBtn->SetOnClick(WhileAlive([this] { Raise(GuildDetailEvent::Leave, {.IDType = Data.guildID}); }));
    // Only the leader changes the settings.
    SetBtn->SetActive(Global::CurGuildJobType == GuildLeaderJob);
}

void GuildDetailWindow::RefreshWindow() {
    // Without a current guild the old values stay. The copy also feeds the Settings event, which
    // sends Data.
    if (Global::CurGuildData) {
        Data.guildName = Global::CurGuildData->guildName;
        Data.guildType = Global::CurGuildData->guildType;
        Data.guildAddLevel = Global::CurGuildData->guildAddLevel;
    }
    // Checked again, since the player's job may have changed since the window was built.
    SetBtn->SetActive(Global::CurGuildJobType == GuildLeaderJob);
    DrawSummary();
}

}  // namespace Tolva
