// The settings of the player's guild: its type and the level it requires, and the icon. Only the leader may change
// them; others see them without the arrows and the confirm button. The name is shown and cannot be changed here.
#pragma once

#include "core/ui/UserControl.h"
#include "net/records/GuildRecords.h"
#include "windows/guild/GuildNeedLevelStepper.h"

namespace Tolva {

enum class GuildSetEvent {
    Close = 0,
    Confirm = 1,  // obj: a std::vector<int> of guild id, type (0 or 1) and required level.
    ChangeIcon = 10,
};

class GuildSetWindow final : public UserControl {
public:
    void InitGuildData(const GuildData& data);

    Control<Sprite> GuildIcon{this, "GuildIcon"};
    bool C_GuildType = true;
    int C_GuildNeedLevel = 21;
    bool onGuildNeedLeve = false;
    int onAddGuildNeedLeve = 0;
    float timerGuildNeedLeve = 0;
    GuildData Data;

private:
    void InitializeComponent() override;
    void Update() override;
    void ShowType();

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> EnterBtn{this, "EnterBtn"};
    Control<Button> ChangeTeamBtn{this, "ChangeTeamBtn"};
    Control<Button> LeftGuildTypeBtn{this, "LeftGuildTypeBtn"};
    Control<Button> RightGuildTypeBtn{this, "RightGuildTypeBtn"};
    Control<Button> LeftGuildNeedLevelBtn{this, "LeftGuildNeedLevelBtn"};
    Control<Button> RightGuildNeedLevelBtn{this, "RightGuildNeedLevelBtn"};
    Control<Label> GuildTypeLabel{this, "GuildTypeLabel"};
    Control<TextInput> GuildNeedLevelInput{this, "GuildNeedLevelInput"};
    Control<Label> GuildNameLabel{this, "GuildNameLabel"};
    GuildNeedLevelStepper needLevel_{{C_GuildNeedLevel, onGuildNeedLeve, onAddGuildNeedLeve, timerGuildNeedLeve},
                                     GuildNeedLevelInput};
};

}  // namespace Tolva
