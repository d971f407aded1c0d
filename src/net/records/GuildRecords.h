// Guilds, their members and their stamina messages, as they travel. Times are the server's, in UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Tolva {

constexpr int NoGuildId = -1;
constexpr int GuildLeaderJob = 1;
constexpr size_t MaxGuildNameBytes = 24;
constexpr int MaxGuildSearchLength = 10;

struct PlayerMiniData {
    int64_t userID = 0;
    int level = 0;
    std::string name;
    std::string cardID;  // The sprite name of the head icon.
    int headFrameID = 0;
    int guildJobType = 0;
    DateTime joinTime;
    JSON_FIELDS(userID, level, name, cardID, headFrameID, guildJobType, joinTime)
};

// What a guild in a list and a guild in full have in common.
struct GuildSummary {
    int guildID = 0;
    std::string guildName;
    std::string guildDetail;  // The notice.
    std::string guildIcon;
    int guildLevel = 0;
    int guildType = 0;
    int guildAddLevel = 0;  // The lowest player level that may join.
    int number = 0;
    int maxNumber = 0;
    JSON_FIELDS(guildID, guildName, guildDetail, guildIcon, guildLevel, guildType, guildAddLevel, number, maxNumber)
};

struct GuildMiniData : GuildSummary {
    int contribution = 0;
    JSON_FIELDS_WITH_BASE(GuildSummary, contribution)
};

struct GuildData : GuildSummary {
    std::optional<std::vector<PlayerMiniData>> guildPlayerList;
    JSON_FIELDS_WITH_BASE(GuildSummary, guildPlayerList)
};

enum class StaminaMsgType { Ask = 0, Gift = 1 };

struct GuildStaminaMsgData {
    StaminaMsgType MsgType = StaminaMsgType::Ask;
    int staminaId = 0;
    int64_t userId = 0;
    std::string playerName;
    int helpCount = 0;  // For a gift, the gold.
    int helpMaxCount = 0;
    int hasGetMySelf = 0;  // Helps that the asker has collected.
    DateTime sendTime;
    std::optional<std::vector<int64_t>> helpUserIdList;  // Who has helped; for a gift, who may still take it.
    JSON_FIELDS(MsgType, staminaId, userId, playerName, helpCount, helpMaxCount, hasGetMySelf, sendTime, helpUserIdList)
};

struct GuildReddotData {
    int readReddotId = 0;
    int isReadReddot = 0;
    JSON_FIELDS(readReddotId, isReadReddot)
};

}  // namespace Tolva
