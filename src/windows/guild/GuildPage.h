// What a guild's page shows, for another guild and for the player's own: icon, name, numbers, type and members.
#pragma once

#include "core/ui/UserControl.h"
#include "net/records/GuildRecords.h"
#include "windows/guild/GuildPlayerMiniPrefab.h"

namespace Tolva {

// The text of a guild type.
int GuildTypeText(int guildType);

class GuildPage : public UserControl {
public:
    // Members are shown by level, highest first; equal levels keep the server's order.
    void InitGuildData(const GuildData& data);

    Control<Node> Upper{this, "Upper"};
    GuildData Data;
    std::vector<PlayerMiniData> listPlayerMiniData;

protected:
    // Redraws name, numbers and type.
    void DrawSummary();

    Control<Sprite> GuildIcon{this, "GuildIcon"};
    Control<Label> GuildNameLabel{this, "GuildNameLabel"};
    Control<Label> MemberLabel{this, "MemberLabel"};
    Control<Label> LevelLabel{this, "LevelLabel"};
    Control<Label> NeedLevelLabel{this, "NeedLevelLabel"};
    Control<Label> TypeLabel{this, "TypeLabel"};
    Control<Grid> MemberGrid{this, "MemberGrid"};
    Controls<GuildPlayerMiniPrefab> listGuildPrefabPrefab{this, "listGuildPrefabPrefab"};
};

}  // namespace Tolva
