// The request of every command. A text that the sender leaves unset goes out as null.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Tolva {

// Base of the requests below. Each derived record names it in JSON_FIELDS_WITH_BASE, so that the
// account travels along with the record's own fields.
struct NetRequest {
    // Takes the account of the player record as it is now.
    NetRequest();

    std::string accoundStr;
    JSON_FIELDS(accoundStr)
};

// Adds no field, so the account is the whole content.
struct GamePlayerLoginRequest : NetRequest {};

struct GamePlayerLogOutRequest : NetRequest {};

struct GameHeartBeatRequest : NetRequest {};

struct GetRandomGuildListRequest : NetRequest {};

struct GetSearchGuildListRequest : NetRequest {
    std::optional<std::string> searchStr;
    JSON_FIELDS_WITH_BASE(NetRequest, searchStr)
};

struct ToCreateGuildRequest : NetRequest {
    std::optional<std::string> guildName;
    std::optional<std::string> guildIcon;
    int guildType = 0;
    int guildNeedLeve = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildName, guildIcon, guildType, guildNeedLeve)
};

struct ToJoinGuildRequest : NetRequest {
    // Starts at 0, which is not NoGuildId (-1), so a sender that forgets to set it does not
    // thereby say "no guild".
    int guildId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId)
};

struct ToLeaveGuildRequest : NetRequest {
    int guildId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId)
};

struct ToGetGuildRequest : NetRequest {
    int guildId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId)
};

// Only the name can be left unset. A sender that changes the name alone still sends the type and
// the level, as 0 unless it fills them in.
struct ChangeGuildConfigRequest : NetRequest {
    int guildId = 0;
    std::optional<std::string> guildName;
    int guildType = 0;
    int guildNeedLeve = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId, guildName, guildType, guildNeedLeve)
};

struct ChangeGuildNoticeRequest : NetRequest {
    int guildId = 0;
    std::optional<std::string> guildNoticeStr;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId, guildNoticeStr)
};

struct SendGetStaminaMessageRequest : NetRequest {
    int guildId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId)
};

struct SendNeedStaminaMessageRequest : NetRequest {
    int guildId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId)
};

struct SendHelpStaminaMessageRequest : NetRequest {
    int guildId = 0;
    // Goes with the staminaId of a GuildStaminaMsgData, which tells the messages of a guild apart.
    int staminaId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId, staminaId)
};

struct GetSendStaminaMessageRequest : NetRequest {
    int guildId = 0;
    int staminaId = 0;
    // The answer, GetSendStaminaMessageResponse, has a count and a staminaId too, but no guildId.
    int count = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId, staminaId, count)
};

struct GetSendYueKaRewardRequest : NetRequest {
    int guildId = 0;
    int staminaId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId, staminaId)
};

struct ToGetReddotRequest : NetRequest {
    int guildId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId)
};

struct ChangeReddotRequest : NetRequest {
    int guildId = 0;
    int readReddotId = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, guildId, readReddotId)
};

// Names no guild: besides the index, the account is all that the receiver has to go by.
struct ActTeamPlayerGetRequest : NetRequest {
    int index = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, index)
};

struct ActTeamGetRequest : NetRequest {
    int index = 0;
    JSON_FIELDS_WITH_BASE(NetRequest, index)
};

// These two answers carry an account, as requests do.
struct ActTeamPlayerGetResponse : NetRequest {
    // Being a NetRequest, this answer has no state or errorStr to test. A new one already holds
    // the local player's account, before anything is read into it.
    std::optional<std::vector<int>> getLists;
    JSON_FIELDS_WITH_BASE(NetRequest, getLists)
};

struct ActTeamGetResponse : NetRequest {
    // Unset and empty are different here, so test for a value before going through the list.
    std::optional<std::vector<int>> getLists;
    JSON_FIELDS_WITH_BASE(NetRequest, getLists)
};

}  // namespace Tolva
