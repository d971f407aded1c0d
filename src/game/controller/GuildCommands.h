// Sends the game server's commands and dispatches its answers: guilds, the stamina help and the team event.
#pragma once

#include <functional>
#include <string>

#include "game/controller/WindowSlot.h"
#include "net/records/Requests.h"
#include "net/records/TeamRecords.h"

namespace Tolva {

struct GuildData;
struct NetWorkHttpEventArgs;

// The claimed team rewards live in this preference, for the event's run that opened at its `OpenTime`.
inline constexpr std::string_view TeamClaimsKey = "TuanDuiAwardData";

// What the team window has handed out in one run of the event.
struct TeamClaims {
    std::string OpenTime;  // Of the event's schedule row, when these claims were made.
    std::vector<int> Player;
    std::vector<int> Guild;
    JSON_FIELDS(OpenTime, Player, Guild)
};

class GuildCommands final : public Router {
public:
    using Router::Router;

    // Becomes the one handler of command answers, until it is retired.
    void Listen();

    void NetPlayerLogin();
    void NetGetRandomGuildList();
    void NetGetSearchGuildList(const std::string& str);
    void NetCreateGuild(ToCreateGuildRequest req);
    void NetToJoinGuild(int id);
    void NetToLeaveGuild(int id);
    void NetToSelectGuildData(int id);
    // The icon is not part of the command; the name is the stored one.
    void NetChangeGuildConfig(int id, int guildType, int addNeedLevel, const std::string& headIcon);
    void NetChangeGuildNotice(int id, const std::string& noticeStr);
    void NetSendGetStaminaMessage(int id);
    void NetSendNeedStaminaMessage(int id);
    void NetSendHelpStaminaMessage(int id, int staminaId);
    void NetGetSendStaminaMessage(int id, int staminaId, int num);
    void NetGetYueKaReward(int id, int staminaId);
    void NetSendGetGuildReddotList(int id);
    // Sends nothing for a marker that is already read.
    void NetSendChangeReddot(int id, int readReddotId);
    void NetSendActTeamPlayerClear();

    void ProcessNetTcpCommand(const NetWorkHttpEventArgs& e);
    // Makes the guild the player's own.
    static void ToSetGuildData(const GuildData& data);

    // The team event's rankings are made here, with no traffic; claims are kept in TeamClaimsKey.
    void NetSendActTeamPlayerList();
    void NetSendActTeamList();
    void NetSendActTeamPlayerGet(int index);
    void NetSendActTeamRewGet(int index);
    static TeamClaims LoadTeamClaims();

    // Single slots: a later request replaces the earlier action, which stays for later answers of its command.
    std::function<void(int guildId)> toLoginServerCallBack;
    std::function<void(const GuildData&)> toGetGuildDataCallBack;

private:
    void Send(int id, const auto& request, bool showWaiting);
    void Dispatch(int id, const std::string& json);
    static void SaveTeamClaims(const TeamClaims& claims);
};

}  // namespace Tolva
