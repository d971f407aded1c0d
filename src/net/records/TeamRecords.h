// The two rankings of the team event.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Tolva {

struct TuanDuiPlayerData {
    int RankID = 0;
    std::string Name;
    std::string Icon;
    int IconFrame = 0;
    int Progress = 0;
    int userID = 0;
    JSON_FIELDS(RankID, Name, Icon, IconFrame, Progress, userID)
};

struct TuanDuiData {
    int RankID = 0;
    int GuildID = 0;
    std::string Name;
    std::string Icon;
    int Progress = 0;
    JSON_FIELDS(RankID, GuildID, Name, Icon, Progress)
};

// The player's own guild.
struct TuanDuiActData {
    std::string GuildName;
    int GuildProgress = 0;
    int GuildMaxProgress = 0;
    std::string GuildIcon;
    std::vector<int> GetAwardList;  // Milestones already claimed, from 1.
    std::vector<TuanDuiPlayerData> Lists;
    JSON_FIELDS(GuildName, GuildProgress, GuildMaxProgress, GuildIcon, GetAwardList, Lists)
};

struct TuanDuiActTeamListData {
    std::vector<int> GetAwardList;  // Ranks whose reward has been claimed.
    std::vector<TuanDuiData> Lists;
    JSON_FIELDS(GetAwardList, Lists)
};

}  // namespace Tolva
