// The player's own guild's page: settings for the leader, and a way out.
#pragma once

#include "windows/guild/GuildPage.h"

namespace Tolva {

enum class GuildDetailEvent {
    Close = 0,
    Settings = 1,  // obj: the GuildData.
    Leave = 2,     // IDType: the guild.
};

class GuildDetailWindow final : public GuildPage {
public:
    // After a change of the settings.
    void RefreshWindow();

private:
    void InitializeComponent() override;

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> SetBtn{this, "SetBtn"};
    Control<Button> LeaveBtn{this, "LeaveBtn"};
};

}  // namespace Tolva
