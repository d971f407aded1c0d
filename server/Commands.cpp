/*
 * Turns a command id and its JSON request into a JSON answer, in up to three steps. Answer
 * identifies the player and handles commands that need no guild, AnswerAboutGuild handles viewing
 * and joining one, and AnswerMember handles the rest once membership is proved. A command that one
 * step doesn't list falls through to the next, so where a case stands decides which checks run
 * before it.
 */
#include "server/Commands.h"

#include "net/records/CommandId.h"
#include "net/records/Responses.h"

namespace Tolva {
namespace {

template <class Response, class... Fields>
Json Success(Fields... fields) {
    // The empty braces fill the record's first element and the fields follow in declaration order,
    // so callers must pass them in that order. Braces also reject narrowing conversions at compile
    // time.
    return ToJsonTree(Response{{}, std::move(fields)...});
}

// A text that the game leaves unset comes as null, and reads as empty.
std::string TextOf(const Json& request, std::string_view key) {
    const Json& text = request[key];
    return text.IsNull() ? "" : text.AsString();
}

GuildSettings SettingsOf(const Json& request) {
    return {TextOf(request, "guildName"), request["guildType"].AsInt(), request["guildNeedLeve"].AsInt()};
}

}  // namespace

Json Commands::Answer(int commandId, const Json& request) {
    // Sent after every level, by players who have not registered too.
    if (commandId == CommandId::TeamLevelClear) return ToJsonTree(NetResponse{});

    const Player player = accounts_.Authenticate(request["accoundStr"].Text());
    switch (commandId) {
    case CommandId::PlayerLogin: return Success<GamePlayerLoginResponse>(player.id, guilds_.GuildOf(player));
    case CommandId::RandomGuildList: return Success<GetRandomGuildListResponse>(guilds_.Suggest(player));
    case CommandId::SearchGuildList:
        return Success<GetSearchGuildListResponse>(guilds_.Search(TextOf(request, "searchStr")));
    case CommandId::CreateGuild:
        return Success<ToCreateGuildResponse>(
            guilds_.Get(guilds_.Create(player, SettingsOf(request), TextOf(request, "guildIcon"))));
    default: return AnswerAboutGuild(commandId, request, player, request["guildId"].AsInt());
    }
}

Json Commands::AnswerAboutGuild(int commandId, const Json& request, const Player& player, int guildId) {
    switch (commandId) {
    case CommandId::GetGuild: return Success<ToGetGuildResponse>(guilds_.Get(guildId));
    case CommandId::JoinGuild:
        // Join comes first, so a refused player is not greeted, and the guild is read last, so the
        // answer lists the new member.
        guilds_.Join(player, guildId);
        board_.Greet(player, guildId);
        return Success<ToJoinGuildResponse>(guilds_.Get(guildId));
    // Unknown command ids come this way too: an outsider who sends one is refused as not in the
    // guild, and only a member gets as far as BadRequest.
    default: guilds_.RequireMember(player, guildId); return AnswerMember(commandId, request, player, guildId);
    }
}

Json Commands::AnswerMember(int commandId, const Json& request, const Player& player, int guildId) {
    const auto messageId = [&] { return request["staminaId"].AsInt(); };
    switch (commandId) {
    case CommandId::LeaveGuild: guilds_.Leave(player, guildId); return Success<ToLeaveGuildResponse>();
    case CommandId::ChangeGuildConfig: {
        const GuildSettings settings = SettingsOf(request);
        guilds_.Configure(player, guildId, settings);
        return Success<ChangeGuildConfigResponse>(settings.name, settings.type, settings.needLevel);
    }
    case CommandId::ChangeGuildNotice:
        guilds_.SetNotice(player, guildId, TextOf(request, "guildNoticeStr"));
        return Success<ChangeGuildNoticeResponse>(TextOf(request, "guildNoticeStr"));
    case CommandId::StaminaMessages:
        return Success<SendGetStaminaMessageResponse>(board_.NextAskTime(player), board_.Messages(player, guildId));
    case CommandId::AskStamina: {
        // C++ leaves the evaluation order of arguments open, so the ask has its own statement and
        // the next ask time is read after it.
        const GuildStaminaMsgData ask = board_.Ask(player, guildId);
        return Success<SendNeedStaminaMessageResponse>(board_.NextAskTime(player), ask);
    }
    case CommandId::HelpStamina:
        return Success<SendHelpStaminaMessageResponse>(board_.Help(player, guildId, messageId()));
    case CommandId::CollectStamina:
        return Success<GetSendStaminaMessageResponse>(
            messageId(), board_.Collect(player, guildId, messageId(), request["count"].AsInt()));
    case CommandId::TakeGift:
        board_.TakeGift(player, messageId());
        return Success<GetSendYueKaRewardResponse>(messageId());
    // No reddots are stored here: the list is empty for everyone, and ChangeReddot just repeats
    // the id it was sent.
    case CommandId::ReddotList: return Success<ToGetReddotResponse>(std::vector<GuildReddotData>{});
    case CommandId::ChangeReddot: return Success<ChangeReddotResponse>(request["readReddotId"].AsInt());
    default: throw Refusal(Reason::BadRequest);
    }
}

}  // namespace Tolva
