/*
 * Speaks the guild protocol: it packs requests with a command id, sends them through NetWorkHttp,
 * and applies the answers to the shared guild state in Global and to the windows. A request
 * carries no callback of its own. Answers arrive at the one handler that Listen installs, pass the
 * common checks in ProcessNetTcpCommand, and are sorted by id in Dispatch, so Listen has to run
 * first. The team event's ranking pages work differently: their rows are built here and the claims
 * are kept in Preferences, with no request sent.
 */
#include "game/controller/GuildCommands.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Super.h"
#include "core/resources/ResManager.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/SystemParams.h"
#include "engine/base/CallCopy.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "features/events/ActivityMnager.h"
#include "features/team/TuanDuiWindow.h"
#include "game/controller/GuildRouter.h"
#include "game/controller/PlayZone.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/GameMainUI.h"
#include "game/home/GuildTab.h"
#include "net/command/NetWorkHttp.h"
#include "net/command/PacketFailure.h"
#include "net/records/CommandId.h"
#include "net/records/Responses.h"
#include "windows/guild/GuildSendTiLiControl.h"
#include "windows/guild/GuildSetWindow.h"
#include "windows/guild/GuildState.h"

namespace Tolva {
namespace {

constexpr int HelpGold = 5;  // What a helper earns.
// Mission kinds reported to ActivityMnager: the first when the player asks for stamina, the second
// when the player helps someone.
constexpr int AskMission = 6, HelpMission = 7;
constexpr std::string_view CreateCostParam = "GuildCreateCost";

// The fixed rows of the team event's rankings.
constexpr int TeamRows = 50;
// The row that carries the player's own id, and the row that carries the player's own guild.
constexpr int OwnPlayerRank = 11, OwnGuildRank = 16;
// Progress rises by this much per row: row 1 has 0, row 11 has 110 and row 50 has 539.
constexpr int TeamProgressStep = 11;
constexpr int TeamGuildProgress = 122, TeamGuildMaxProgress = 3000;
constexpr std::string_view TeamGuildName = "312312";
constexpr std::string_view TeamGuildIcon = "lion";
constexpr int OtherGuildId = 1;

std::string PlaceName(int n) {
    return "第" + std::to_string(n) + "名";
}

// Gives null while there is no home UI, so callers test the pointer before use. The home keeps
// ownership of the tab.
GuildTab* HomeGuildTab(PlayZone& zone) {
    return zone.gameMainUI ? zone.gameMainUI->guildTab.operator->() : nullptr;
}

// The run of the team event that is on now, by the opening time of its schedule row.
std::string TeamRunTime() {
    // Without an event manager or a schedule row the run is "". LoadTeamClaims compares it like
    // any other run, so claims stored under a real opening time do not match it.
    const Ref<ActivityMnager> events = ActivityMnager::Current();
    if (!events || !events->tuanduiactivitysystemData) return "";
    return events->tuanduiactivitysystemData->OpenTime.ToString(DateTime::GeneralForm);
}

}  // namespace

void GuildCommands::Listen() {
    NetWorkHttp::Instance().InitNetWork();
    // The callback captures `this`, so WhileAlive ties it to this object's life.
    NetWorkHttp::InstallAnswerHandler(
        *this, WhileAlive([this](NetWorkHttp&, const NetWorkHttpEventArgs& e) { ProcessNetTcpCommand(e); }));
}

// The common way out for the requests here. Its `auto` parameter makes it a template defined in
// this source file, so a call from another one would not link. Pass false for `showWaiting` when
// the request runs in the background, as the red dot calls do.
void GuildCommands::Send(int id, const auto& request, bool showWaiting) {
    if (showWaiting) Super::ShowNetWaiting();
    NetWorkHttp::Instance().SendHttpRequest(NetHttpPacket(id, request));
}

void GuildCommands::NetPlayerLogin() {
    Send(CommandId::PlayerLogin, GamePlayerLoginRequest{}, true);
}

void GuildCommands::NetGetRandomGuildList() {
    Send(CommandId::RandomGuildList, GetRandomGuildListRequest{}, true);
}

void GuildCommands::NetGetSearchGuildList(const std::string& str) {
    GetSearchGuildListRequest request;
    request.searchStr = str;
    Send(CommandId::SearchGuildList, request, true);
}

// `req` is taken by value because its account is overwritten; the caller's object stays as it was.
// The price is not charged here but when the answer reaches Dispatch.
void GuildCommands::NetCreateGuild(ToCreateGuildRequest req) {
    // The account is the player's as it is now, whoever filled the rest.
    req.accoundStr = NetRequest{}.accoundStr;
    Send(CommandId::CreateGuild, req, true);
}

// Only asks. The guild becomes the current one when the JoinGuild answer is handled in Dispatch.
void GuildCommands::NetToJoinGuild(int id) {
    ToJoinGuildRequest request;
    request.guildId = id;
    Send(CommandId::JoinGuild, request, true);
}

void GuildCommands::NetToLeaveGuild(int id) {
    ToLeaveGuildRequest request;
    request.guildId = id;
    Send(CommandId::LeaveGuild, request, true);
}

// Fetches a guild without making it the current one: its answer goes only to
// toGetGuildDataCallBack.
void GuildCommands::NetToSelectGuildData(int id) {
    ToGetGuildRequest request;
    request.guildId = id;
    Send(CommandId::GetGuild, request, true);
}

void GuildCommands::NetChangeGuildConfig(int id, int guildType, int addNeedLevel, const std::string&) {
    ChangeGuildConfigRequest request;
    request.guildId = id;
    // The current name goes with the request because the name in the answer replaces the local one
    // in Dispatch.
    if (Global::CurGuildData) request.guildName = Global::CurGuildData->guildName;
    request.guildType = guildType;
    request.guildNeedLeve = addNeedLevel;
    Send(CommandId::ChangeGuildConfig, request, true);
}

void GuildCommands::NetChangeGuildNotice(int id, const std::string& noticeStr) {
    ChangeGuildNoticeRequest request;
    request.guildId = id;
    request.guildNoticeStr = noticeStr;
    Send(CommandId::ChangeGuildNotice, request, true);
}

void GuildCommands::NetSendGetStaminaMessage(int id) {
    SendGetStaminaMessageRequest request;
    request.guildId = id;
    Send(CommandId::StaminaMessages, request, true);
}

void GuildCommands::NetSendNeedStaminaMessage(int id) {
    SendNeedStaminaMessageRequest request;
    request.guildId = id;
    Send(CommandId::AskStamina, request, true);
}

void GuildCommands::NetSendHelpStaminaMessage(int id, int staminaId) {
    SendHelpStaminaMessageRequest request;
    request.guildId = id;
    request.staminaId = staminaId;
    Send(CommandId::HelpStamina, request, true);
}

// `num` is what is asked for; the stamina added to the role is the `count` that comes back in the
// answer.
void GuildCommands::NetGetSendStaminaMessage(int id, int staminaId, int num) {
    GetSendStaminaMessageRequest request;
    request.guildId = id;
    request.staminaId = staminaId;
    request.count = num;
    Send(CommandId::CollectStamina, request, true);
}

void GuildCommands::NetGetYueKaReward(int id, int staminaId) {
    GetSendYueKaRewardRequest request;
    request.guildId = id;
    request.staminaId = staminaId;
    Send(CommandId::TakeGift, request, true);
}

void GuildCommands::NetSendGetGuildReddotList(int id) {
    ToGetReddotRequest request;
    request.guildId = id;
    Send(CommandId::ReddotList, request, false);
}

// Marks the dot as read locally before sending, so a second call for the same dot returns early
// and sends nothing. If the list has not been loaded or does not hold the dot, the request still
// goes out.
void GuildCommands::NetSendChangeReddot(int id, int readReddotId) {
    if (Global::CurGuildReddotData) {
        const auto marker =
            std::ranges::find(*Global::CurGuildReddotData, readReddotId, &GuildReddotData::readReddotId);
        if (marker != Global::CurGuildReddotData->end()) {
            if (marker->isReadReddot == 1) return;
            marker->isReadReddot = 1;
        }
    }
    ChangeReddotRequest request;
    request.guildId = id;
    request.readReddotId = readReddotId;
    Send(CommandId::ChangeReddot, request, false);
}

void GuildCommands::NetSendActTeamPlayerClear() {
    Send(CommandId::TeamLevelClear, NetRequest{}, false);
}

// Makes `data` the current guild. The player's own entry, found by user id, supplies the join time
// and the role, which are kept apart from the guild in Global.
void GuildCommands::ToSetGuildData(const GuildData& data) {
    Global::CurGuildId = data.guildID;
    if (HasPlayer()) {
        // A guild sent without its members finds no one, and keeps the role and join time.
        const std::vector<PlayerMiniData> members = data.guildPlayerList.value_or(std::vector<PlayerMiniData>{});
        // `own` points into the local `members`, so its fields have to be copied out before this
        // block ends.
        const auto own = std::ranges::find(members, Player().UserID, &PlayerMiniData::userID);
        if (own != members.end()) {
            Global::CurGuildJoinTime = own->joinTime;
            Global::CurGuildJobType = own->guildJobType;
        }
    }
    Global::CurGuildData = data;
}

// Each answer is first read as a plain NetResponse, so a rejected account or a refusal is dealt
// with before the fields of the particular answer are parsed. Only an accepted answer goes on to
// Dispatch.
void GuildCommands::ProcessNetTcpCommand(const NetWorkHttpEventArgs& e) {
    const NetHttpPacket& packet = e.packet;
    if (packet.PacketString.empty()) return;
    std::optional<NetResponse> response;
    try {
        response = packet.UnpackMessage<NetResponse>();
    } catch (const std::exception&) {
        return;  // The packet has logged why.
    }
    if (!response) return Super::ShowTips(NetworkFailureText);
    if (response->state == NetResponse::AccountRejected) {
        Super::ShowTips("错误账号数据");
        // The role and the cached resources are dropped before the login scene opens, so the next
        // login does not start from the rejected account's data.
        Global::Data->roleData = nullptr;
        StorageManager::Clear();
        if (Global::GameResManager) Global::GameResManager->ClearAll();
        Zone().GotoLoginScene();
        return;
    }
    if (response->state == NetResponse::Failed) return Super::ShowTips(response->errorStr.value_or(""));
    // A Fault ends only the answer being handled. Steps already taken are not undone, which is why
    // the cases in Dispatch read their answer before they change any state.
    try {
        Dispatch(packet.CmdId, packet.PacketString);
    } catch (const Fault& failure) {
        Log::Error(std::string("[ERROR UnpackMessage]") + failure.what());
    }
}

void GuildCommands::Dispatch(int id, const std::string& json) {
    PlayZone& zone = Zone();
    // May be null, since an answer can arrive after the home has gone. Cases that use it test it,
    // and changes to shared state stay outside that test.
    GuildTab* tab = HomeGuildTab(zone);
    // The typed null pointer only tells the lambda which T to read and is not dereferenced; a
    // lambda's template argument is awkward to name in a call.
    const auto read = [&]<class T>(T*) { return ReadAnswerText<T>(json); };
    // An answer about a guild that leaves the guild out cannot be acted on, as if it did not read.
    const auto guildOf = [](const auto& answer) -> const GuildData& {
        Require(answer.guildData.has_value(), "the answer holds no guildData");
        // This refers into the answer, which in the calls below is a temporary that dies with the
        // statement. Callers therefore copy the guild into a value of their own.
        return *answer.guildData;
    };
    switch (id) {
    case CommandId::PlayerLogin: {
        const auto answer = read((GamePlayerLoginResponse*)nullptr);
        Super::HideNetWaiting();
        if (toLoginServerCallBack) CallCopy(toLoginServerCallBack, answer.guildId);
        break;
    }
    case CommandId::RandomGuildList:
        // Without a tab the answer is not even parsed, as the list has nowhere to go.
        if (tab) tab->GetRandomList(read((GetRandomGuildListResponse*)nullptr).guildMiniDataList);
        break;
    case CommandId::SearchGuildList:
        if (tab) tab->GetSearchList(read((GetSearchGuildListResponse*)nullptr).guildMiniDataList);
        break;
    case CommandId::CreateGuild: {
        const GuildData guild = guildOf(read((ToCreateGuildResponse*)nullptr));
        // SetGold adds its argument, so the price is passed negative: a cost of 300 becomes -300.
        // It is charged only now that the server has accepted the guild.
        if (!StorageManager::SetGold(-Global::GetGuildSystemParamsInt(CreateCostParam), true)) break;
        ToSetGuildData(guild);
        NetSendGetStaminaMessage(guild.guildID);
        zone.RefreshPanel(true);
        break;
    }
    case CommandId::JoinGuild: {
        const GuildData guild = guildOf(read((ToJoinGuildResponse*)nullptr));
        zone.guild.CloseGuildAddWindow();
        // Unlike GetGuild, a join makes the guild current before the callback receives it, so the
        // callback already sees the new state in Global.
        ToSetGuildData(guild);
        if (toGetGuildDataCallBack) CallCopy(toGetGuildDataCallBack, guild);
        break;
    }
    case CommandId::LeaveGuild:
        // The result is not used; reading it first means an unreadable answer stops here, before
        // the local guild is cleared.
        read((ToLeaveGuildResponse*)nullptr);
        Global::CurGuildId = 0;
        Global::CurGuildJobType = 0;
        Global::CurGuildJoinTime = DateTime::Epoch();
        Global::CurGuildData.reset();
        StorageManager::SaveRoleData(true);
        zone.guild.CloseGuildDetailWindow();
        // The player goes back to the main page, as there is no current guild left to show.
        zone.InitMainUI(GameMainType::Main, 0);
        break;
    case CommandId::GetGuild: {
        const GuildData guild = guildOf(read((ToGetGuildResponse*)nullptr));
        if (toGetGuildDataCallBack) CallCopy(toGetGuildDataCallBack, guild);
        break;
    }
    case CommandId::ChangeGuildConfig: {
        const auto answer = read((ChangeGuildConfigResponse*)nullptr);
        // The local copy is updated from the answer, so the refresh below shows the new settings
        // without fetching the guild again.
        if (Global::CurGuildData) {
            Global::CurGuildData->guildType = answer.guildType;
            Global::CurGuildData->guildAddLevel = answer.guildNeedLeve;
            Global::CurGuildData->guildName = answer.guildName.value_or("");
        }
        zone.guild.CloseGuildSetWindow();
        zone.RefreshPanel(false);
        break;
    }
    case CommandId::ChangeGuildNotice: {
        const auto answer = read((ChangeGuildNoticeResponse*)nullptr);
        if (Global::CurGuildData) Global::CurGuildData->guildDetail = answer.guildNoticeStr.value_or("");
        zone.guild.CloseGuildEditorNoticeWindow();
        break;
    }
    case CommandId::StaminaMessages: {
        const auto answer = read((SendGetStaminaMessageResponse*)nullptr);
        // The end time is stored even without a tab, and before the tab is drawn, so that drawing
        // can use the new value.
        Global::CurGuildEndTiLiTime = answer.EndStaminaTime;
        if (tab) tab->SelectGuildUIWindow(answer.guildStaminaMsgDataList);
        break;
    }
    case CommandId::AskStamina: {
        const auto answer = read((SendNeedStaminaMessageResponse*)nullptr);
        Global::CurGuildEndTiLiTime = answer.EndStaminaTime;
        if (tab) {
            // The control is refreshed only after the new end time has been stored above.
            tab->sendConrtrol->RefreshWindow();
            if (answer.staminaMsgData) tab->AddGetTiLiMessage(*answer.staminaMsgData);
        }
        // This stands outside the tab test, so asking counts for the mission even when the home is
        // not up.
        if (ActivityMnager::Current()) ActivityMnager::Current()->ToGetMissionProgress(AskMission, 1);
        break;
    }
    case CommandId::HelpStamina: {
        const auto answer = read((SendHelpStaminaMessageResponse*)nullptr);
        if (ActivityMnager::Current()) ActivityMnager::Current()->ToGetMissionProgress(HelpMission, 1);
        StorageManager::SetGold(HelpGold, true);
        // The bar shows the helper's new gold at once.
        zone.titleBar.RefreshGold();
        if (tab && answer.staminaMsgData) tab->RefreshGetTiLiMessage(*answer.staminaMsgData);
        break;
    }
    case CommandId::CollectStamina: {
        // `count` is the stamina granted by this collect, which adds to what the ask had already given.
        const auto answer = read((GetSendStaminaMessageResponse*)nullptr);
        StorageManager::AddRoleTiLi(answer.count, true, true);
        if (tab) {
            // The message is given a running total, not the latest amount: with 2 already received
            // and a `count` of 3 it is set to 5. A message that is not found starts from 0. The
            // role itself gained only `count` above.
            const GuildStaminaMsgData* message = tab->FindMessage(answer.staminaId);
            tab->RefreshGetTiLiMessage(answer.staminaId, (message ? message->hasGetMySelf : 0) + answer.count);
        }
        break;
    }
    case CommandId::TakeGift: {
        const auto answer = read((GetSendYueKaRewardResponse*)nullptr);
        if (tab) tab->RefreshGetTiLiMessage(answer.staminaId, 0);
        break;
    }
    case CommandId::ReddotList:
        Log::Info("获得红点状态");
        // Read only to check its form; nothing from it is stored here.
        read((ToGetReddotResponse*)nullptr);
        break;
    // Nothing to apply: NetSendChangeReddot has already marked the dot locally.
    case CommandId::ChangeReddot:
    case CommandId::TeamLevelClear: break;
    // Opens the same window as NetSendActTeamPlayerList, but with rows from the server.
    case CommandId::TeamView: zone.guild.OpenTuanDuiWindow(read((TuanDuiActData*)nullptr)); break;
    case CommandId::TeamPlayerReward: read((ActTeamPlayerGetResponse*)nullptr); break;
    case CommandId::TeamRanking: read((TuanDuiActTeamListData*)nullptr); break;
    case CommandId::TeamGuildReward: read((ActTeamGetResponse*)nullptr); break;
    default: Log::Info("未处理协议ID：" + std::to_string(id)); break;
    }
}

TeamClaims GuildCommands::LoadTeamClaims() {
    TeamClaims claims;
    // Text that is absent or does not parse leaves the empty claims made above.
    if (const auto stored = TryFromJson<TeamClaims>(Preferences::GetString(TeamClaimsKey))) claims = *stored;
    // A new run of the event starts with nothing claimed.
    const std::string run = TeamRunTime();
    // If the stored claims are from run A and run B is on, both lists come back empty and stamped
    // with B. Storage is not touched until SaveTeamClaims is called.
    if (claims.OpenTime != run) claims = {.OpenTime = run};
    return claims;
}

// Writes the whole record, both lists and the run, over the old one. Load first and change one
// list, or the other is lost.
void GuildCommands::SaveTeamClaims(const TeamClaims& claims) {
    Preferences::SetString(TeamClaimsKey, ToJson(claims));
}

// Builds the player ranking here and opens the event window with it. Rows run from 1 to 50; row 11
// carries the player's id and the others 0. Without a player the icons are empty and no row has an
// id.
void GuildCommands::NetSendActTeamPlayerList() {
    TuanDuiActData data;
    data.GuildName = TeamGuildName;
    data.GuildProgress = TeamGuildProgress;
    data.GuildMaxProgress = TeamGuildMaxProgress;
    data.GetAwardList = LoadTeamClaims().Player;
    for (int n = 1; n <= TeamRows; ++n) {
        data.Lists.push_back({.RankID = n,
                              .Name = PlaceName(n),
                              .Icon = HasPlayer() ? Player().CurPlayerHeadIcon : "",
                              .Progress = TeamProgressStep * (n - 1),
                              .userID = n == OwnPlayerRank && HasPlayer() ? static_cast<int>(Player().UserID) : 0});
    }
    Zone().guild.OpenTuanDuiWindow(data);
}

// Builds the guild ranking in the same way, for a window that is already open; if it is closed,
// the rows are dropped. Row 16 carries the current guild's id and the other rows OtherGuildId.
void GuildCommands::NetSendActTeamList() {
    TuanDuiActTeamListData data;
    data.GetAwardList = LoadTeamClaims().Guild;
    for (int n = 1; n <= TeamRows; ++n) {
        data.Lists.push_back({.RankID = n,
                              .GuildID = n == OwnGuildRank ? Global::CurGuildId : OtherGuildId,
                              .Name = PlaceName(n),
                              .Icon = std::string(TeamGuildIcon),
                              .Progress = TeamProgressStep * (n - 1)});
    }
    if (Zone().guild.tuanduiwindow.IsOpen()) Zone().guild.tuanduiwindow->SelectGuildWindow(data);
}

void GuildCommands::NetSendActTeamPlayerGet(int index) {
    // The open window both grants the reward and holds the claim list, so without it there is
    // nothing to do.
    if (!Zone().guild.tuanduiwindow.IsOpen()) return;
    TuanDuiWindow& window = *Zone().guild.tuanduiwindow;
    window.GetPlayerReward(index);
    // The stored record is loaded again after the grant and only its player list is replaced,
    // which keeps the guild claims.
    TeamClaims claims = LoadTeamClaims();
    claims.Player = window.PlayerClaims();
    SaveTeamClaims(claims);
}

// The counterpart of NetSendActTeamPlayerGet for guild rewards: the window grants first, then only
// the guild list is replaced in the stored record.
void GuildCommands::NetSendActTeamRewGet(int index) {
    if (!Zone().guild.tuanduiwindow.IsOpen()) return;
    TuanDuiWindow& window = *Zone().guild.tuanduiwindow;
    window.GetGuildReward(index);
    TeamClaims claims = LoadTeamClaims();
    claims.Guild = window.GuildClaims();
    SaveTeamClaims(claims);
}

}  // namespace Tolva
