/*
 * Raises Close or Join; Join takes the guild's id from Data at the click.
 */
#include "windows/guild/GuildAddWindow.h"

namespace Tolva {

TOLVA_COMPONENT(GuildAddWindow);

void GuildAddWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, GuildAddEvent::Close);
    JoinBtn->SetOnClick(WhileAlive([this] { Raise(GuildAddEvent::Join, {.IDType = Data.guildID}); }));
}

}  // namespace Tolva
