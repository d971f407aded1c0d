// The answer to every command. The local server writes these same records. A record, list or text that the answer
// leaves out, or gives as null, reads as nothing, which is not the same as an empty one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/GuildRecords.h"

namespace Tolva {

// Base of the answers below. Look at state before the rest: a derived record can be read whether
// or not the command succeeded, and its own fields don't show which it was.
struct NetResponse {
    // Every other state is success.
    static constexpr int Failed = 1;           // `errorStr` holds a text for the player.
    static constexpr int AccountRejected = 4;  // The game wipes its save.

    // Starts as success, so whoever writes an answer has to set 1 or 4 to report a failure. A
    // state of 2 would count as success.
    int state = 0;
    std::optional<std::string> errorStr;
    JSON_FIELDS(state, errorStr)
};

struct GamePlayerLoginResponse : NetResponse {
    int64_t userId = 0;
    // Starts at 0, not at NoGuildId (-1), so a player without a guild has to be marked by the
    // writer of the answer.
    int guildId = 0;
    JSON_FIELDS_WITH_BASE(NetResponse, userId, guildId)
};

struct GamePlayerLogOutResponse : NetResponse {};

struct GameHeartBeatResponse : NetResponse {
    DateTime serverUtcTime;
    JSON_FIELDS_WITH_BASE(NetResponse, serverUtcTime)
};

struct GetRandomGuildListResponse : NetResponse {
    // The entries are GuildMiniData, which have no member list; that comes with GuildData.
    std::optional<std::vector<GuildMiniData>> guildMiniDataList;
    JSON_FIELDS_WITH_BASE(NetResponse, guildMiniDataList)
};

struct GetSearchGuildListResponse : NetResponse {
    std::optional<std::vector<GuildMiniData>> guildMiniDataList;
    JSON_FIELDS_WITH_BASE(NetResponse, guildMiniDataList)
};

struct ToCreateGuildResponse : NetResponse {
    std::optional<GuildData> guildData;
    JSON_FIELDS_WITH_BASE(NetResponse, guildData)
};

struct ToJoinGuildResponse : NetResponse {
    std::optional<GuildData> guildData;
    JSON_FIELDS_WITH_BASE(NetResponse, guildData)
};

struct ToLeaveGuildResponse : NetResponse {};

struct ToGetGuildResponse : NetResponse {
    // Takes two tests before the members can be used, one for the guild and one for its
    // guildPlayerList, as either may be nothing.
    std::optional<GuildData> guildData;
    JSON_FIELDS_WITH_BASE(NetResponse, guildData)
};

// Carries no guild id, so the receiver must know which guild it asked about. The two numbers
// cannot show that they were left out, as the name can.
struct ChangeGuildConfigResponse : NetResponse {
    std::optional<std::string> guildName;
    int guildType = 0;
    int guildNeedLeve = 0;
    JSON_FIELDS_WITH_BASE(NetResponse, guildName, guildType, guildNeedLeve)
};

struct ChangeGuildNoticeResponse : NetResponse {
    std::optional<std::string> guildNoticeStr;
    JSON_FIELDS_WITH_BASE(NetResponse, guildNoticeStr)
};

struct SendGetStaminaMessageResponse : NetResponse {
    // A plain DateTime, so unlike the list below it has no way to say that it was not given.
    DateTime EndStaminaTime;
    std::optional<std::vector<GuildStaminaMsgData>> guildStaminaMsgDataList;
    JSON_FIELDS_WITH_BASE(NetResponse, EndStaminaTime, guildStaminaMsgDataList)
};

struct SendNeedStaminaMessageResponse : NetResponse {
    DateTime EndStaminaTime;
    std::optional<GuildStaminaMsgData> staminaMsgData;
    JSON_FIELDS_WITH_BASE(NetResponse, EndStaminaTime, staminaMsgData)
};

// Unlike the answer to asking for stamina, this one brings the message without an EndStaminaTime.
struct SendHelpStaminaMessageResponse : NetResponse {
    std::optional<GuildStaminaMsgData> staminaMsgData;
    JSON_FIELDS_WITH_BASE(NetResponse, staminaMsgData)
};

struct GetSendStaminaMessageResponse : NetResponse {
    int staminaId = 0;
    int count = 0;
    JSON_FIELDS_WITH_BASE(NetResponse, staminaId, count)
};

struct GetSendYueKaRewardResponse : NetResponse {
    // Only the id comes back; what the gift was worth has to be looked up in the message with that
    // id.
    int staminaId = 0;
    JSON_FIELDS_WITH_BASE(NetResponse, staminaId)
};

struct ToGetReddotResponse : NetResponse {
    std::optional<std::vector<GuildReddotData>> guildReddotDataList;
    JSON_FIELDS_WITH_BASE(NetResponse, guildReddotDataList)
};

struct ChangeReddotResponse : NetResponse {
    // Tells which entry the answer is about, but not its new isReadReddot value.
    int readReddotId = 0;
    JSON_FIELDS_WITH_BASE(NetResponse, readReddotId)
};

}  // namespace Tolva
