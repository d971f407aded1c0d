// Another guild's page, with a button to join it.
#pragma once

#include "windows/guild/GuildPage.h"

namespace Tolva {

enum class GuildAddEvent { Close = 0, Join = 1 };  // Join: IDType the guild.

class GuildAddWindow final : public GuildPage {
private:
    void InitializeComponent() override;

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> JoinBtn{this, "JoinBtn"};
};

}  // namespace Tolva
