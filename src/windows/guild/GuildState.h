// The player's guild as the game knows it: written by the command answers, read by the guild windows and the home.
// It survives a log-out; only leaving the guild clears it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "net/records/GuildRecords.h"

namespace Tolva::Global {

// NoGuildId when the program starts, 0 after leaving a guild.
inline int CurGuildId = NoGuildId;
inline int CurGuildJobType = 0;  // GuildLeaderJob for the leader.
inline DateTime CurGuildJoinTime = DateTime::Epoch();
// Server time (UTC): from then on the player may ask for stamina again.
inline DateTime CurGuildEndTiLiTime = DateTime::Epoch();
inline std::optional<GuildData> CurGuildData;
// Nothing fills it; only the marker sender reads it.
inline std::optional<std::vector<GuildReddotData>> CurGuildReddotData;

}  // namespace Tolva::Global
