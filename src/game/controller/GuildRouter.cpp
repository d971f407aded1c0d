/*
 * Runs the guild and team-event screens: home events become server commands, answers open or fill
 * windows, and what those windows raise becomes further commands. Answers arrive through two
 * single callback slots on the commands object, so a flow fills its slot before it sends, and the
 * flow that asked last gets the answer. The guild tab and the team event both start with a login
 * request that yields the player's guild id, then branch on whether there is one. Windows about
 * the player's own guild read Global::CurGuildData and stay shut while it is null.
 */
#include "game/controller/GuildRouter.h"

#include <any>

#include "core/Super.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Log.h"
#include "features/team/TuanDuiWindow.h"
#include "game/controller/GuildCommands.h"
#include "game/controller/Prompts.h"
#include "game/controller/ShopRouter.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/GameMainUI.h"
#include "game/home/GuildTab.h"
#include "game/home/OtherTitleType.h"
#include "game/home/RankTab.h"
#include "net/command/NetWorkHttp.h"
#include "windows/guild/GuildAddWindow.h"
#include "windows/guild/GuildChangeIconWindow.h"
#include "windows/guild/GuildDetailWindow.h"
#include "windows/guild/GuildNoticeWindows.h"
#include "windows/guild/GuildSetWindow.h"
#include "windows/guild/GuildState.h"

namespace Tolva {
namespace {

constexpr int GuildOpenLevel = 21;  // Below it the guild tab shows its lock.
// Tip for a player whose login answer carries NoGuildId when entering the team event.
constexpr int NeedsGuildText = 2000;
constexpr int NoticeText = 1031, NoticeCancelLabel = 1032;
// The confirming button shows 116 and sends the leave command; 131 labels the button that only
// closes the box.
constexpr int LeaveTitle = 182, LeaveText = 1029, StayLabel = 131, LeaveLabel = 116;

}  // namespace

// Events without a case here are ignored. The stamina and gift commands take the guild from
// Global::CurGuildId, so it must already hold the player's guild when they arrive; the event
// supplies only the remaining ids.
void GuildRouter::OnHomeEvent(const DPSelectedItemEventArgs& args) {
    PlayZone& zone = Zone();
    GuildCommands& commands = zone.commands;
    switch (args.As<HomeEvent>()) {
    case HomeEvent::GuildTab: EnterGuildTab(); break;
    case HomeEvent::ViewGuild:
        // Filled before the request goes out. This action only shows the guild; unlike the one in
        // EnterGuildTab it does not make it the player's own.
        commands.toGetGuildDataCallBack = WhileAlive([this](const GuildData& data) { OpenGuildAddWindow(data); });
        commands.NetToSelectGuildData(args.IDType);
        break;
    // The event must carry exactly a ToCreateGuildRequest; with another type, or an empty obj, the
    // cast throws std::bad_any_cast and nothing is sent.
    case HomeEvent::CreateGuild: commands.NetCreateGuild(std::any_cast<ToCreateGuildRequest>(args.obj)); break;
    case HomeEvent::ListGuilds: commands.NetGetRandomGuildList(); break;
    case HomeEvent::SearchGuilds: commands.NetGetSearchGuildList(args.Text); break;
    case HomeEvent::ChooseGuildIcon: OpenGuildChangeIconWindow(); break;
    case HomeEvent::GuildDetail: OpenGuildDetailWindow(); break;
    case HomeEvent::AskStamina: commands.NetSendNeedStaminaMessage(Global::CurGuildId); break;
    case HomeEvent::HelpStamina: commands.NetSendHelpStaminaMessage(Global::CurGuildId, args.IDType); break;
    case HomeEvent::CollectStamina:
        // IDType is passed as the stamina id and GoodsID as the number: an event with 5 and 2
        // sends (CurGuildId, 5, 2).
        commands.NetGetSendStaminaMessage(Global::CurGuildId, args.IDType, args.GoodsID);
        break;
    case HomeEvent::CollectGift: commands.NetGetYueKaReward(Global::CurGuildId, args.IDType); break;
    case HomeEvent::TeamEvent: EnterTeamEvent(); break;
    default: break;
    }
}

// Takes two round trips for a guild member: login gives the guild id, that id fetches the guild's
// data, and only then are the stamina messages requested. Without a guild the first answer leads
// to the guild search and no second request is made.
void GuildRouter::EnterGuildTab() {
    PlayZone& zone = Zone();
    zone.shop.CloseShopUIWindow();
    // A CurNumber of 20 ends here with no login sent, while 21 goes on. The shop is closed before
    // this test, so it goes away for the locked tab too.
    if (Player().CurNumber < GuildOpenLevel) {
        if (zone.gameMainUI) zone.gameMainUI->SelectGuildLuckWindow();
        return;
    }
    zone.commands.toLoginServerCallBack = WhileAlive([this](int guildId) {
        PlayZone& zone = Zone();
        if (guildId == NoGuildId) {
            Log::Info("跳转工会搜索界面");
            if (zone.gameMainUI) zone.gameMainUI->guildTab->SelectGuildWindow();
            return;
        }
        Log::Info("跳转工会界面");
        // The slot may still hold the action left by viewing or joining a guild. Unless it is
        // replaced here, this answer would go there and ToSetGuildData would not run.
        zone.commands.toGetGuildDataCallBack = WhileAlive([this](const GuildData& data) {
            GuildCommands::ToSetGuildData(data);
            Zone().commands.NetSendGetStaminaMessage(data.guildID);
        });
        zone.commands.NetToSelectGuildData(guildId);
    });
    zone.commands.NetPlayerLogin();
}

// Shares the login slot with the guild tab, so entering here while the tab's login is unanswered
// makes that answer continue with the team event.
void GuildRouter::EnterTeamEvent() {
    if (!Global::CheckNetworkState()) return Super::ShowTips(NetworkFailureText);
    Zone().commands.toLoginServerCallBack = WhileAlive([this](int guildId) {
        // Stored before the test, so a player who has no guild ends up with NoGuildId here and not
        // with the id of an earlier guild.
        Global::CurGuildId = guildId;
        if (guildId == NoGuildId) return Super::ShowTips(NeedsGuildText);
        Zone().commands.NetSendActTeamPlayerList();
    });
    Zone().commands.NetPlayerLogin();
}

void GuildRouter::ReturnFromGuildPage() {
    const Ref<GameMainUI> home = Zone().gameMainUI;
    if (!home) return;
    // The home's current page tells where the guild was opened from, so it must not be changed
    // while the guild's page is up.
    if (home->CurUIType == GameMainType::RankUI) {
        home->rankTab->ShowRank();
    } else {
        home->guildTab->ShowGuild();
    }
}

void GuildRouter::OpenGuildAddWindow(const GuildData& data) {
    // A second guild answer is dropped while the window is up: the first guild stays on show and
    // the tab is not hidden again.
    if (guildAddWindow) return;
    if (Zone().gameMainUI) Zone().gameMainUI->guildTab->HideGuild();
    guildAddWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            switch (args.As<GuildAddEvent>()) {
            case GuildAddEvent::Close:
                // The page underneath, hidden when the window opened, is brought back before the
                // window goes. CloseGuildAddWindow alone does not do this, so callers that skip
                // this step show a page themselves.
                ReturnFromGuildPage();
                CloseGuildAddWindow();
                break;
            case GuildAddEvent::Join: {
                GuildCommands& commands = Zone().commands;
                // Replaces the action that opened this window; left in place, it would take the
                // answer to the join and the stamina messages would not be requested.
                commands.toGetGuildDataCallBack = WhileAlive(
                    [this](const GuildData& joined) { Zone().commands.NetSendGetStaminaMessage(joined.guildID); });
                commands.NetToJoinGuild(args.IDType);
                break;
            }
            }
        },
        [this, &data](GuildAddWindow& window) {
            // The guild is captured by reference, so this has to run before OpenGuildAddWindow
            // returns.
            window.InitGuildData(data);
            Zone().titleBar.OpenOtherTitleUI(OtherTitleType::Guild, window.Upper);
        });
}

void GuildRouter::CloseGuildAddWindow() {
    guildAddWindow.Close();
}

void GuildRouter::OpenGuildDetailWindow() {
    // The initialiser below dereferences CurGuildData, hence the null test before anything is
    // hidden or opened.
    if (guildDetailWindow || !Global::CurGuildData) return;
    if (Zone().gameMainUI) Zone().gameMainUI->guildTab->HideGuild();
    guildDetailWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            switch (args.As<GuildDetailEvent>()) {
            case GuildDetailEvent::Close:
                // As the home would, so that the guild's title bar comes back.
                if (Zone().gameMainUI) {
                    Zone().gameMainUI->Raise(HomeEvent::GuildShown);
                    Zone().gameMainUI->guildTab->ShowOwnGuild();
                }
                CloseGuildDetailWindow();
                break;
            case GuildDetailEvent::Settings:
                Log::Info("设置公会");
                OpenGuildSetWindow();
                break;
            case GuildDetailEvent::Leave: {
                Log::Info("退出公会");
                // Copied out because the box's action runs after this handler has returned, when
                // the event may be gone.
                const int guildId = args.IDType;
                Zone().prompts.OpenBoxMessageWindow({.title = LeaveTitle,
                                                     .des = LeaveText,
                                                     .type = BoxLayout::CancelAndOk,
                                                     .closeLabel = StayLabel,
                                                     .okLabel = LeaveLabel,
                                                     .okAction = WhileAlive([this, guildId] {
                                                         Zone().commands.NetToLeaveGuild(guildId);
                                                         Zone().prompts.CloseBoxMessageWindow();
                                                     })});
                break;
            }
            }
        },
        [this](GuildDetailWindow& window) {
            window.InitGuildData(*Global::CurGuildData);
            // Opening the bar on this window's Upper takes it from the home, which is why closing
            // raises GuildShown.
            Zone().titleBar.OpenOtherTitleUI(OtherTitleType::Guild, window.Upper);
        });
}

void GuildRouter::CloseGuildDetailWindow() {
    guildDetailWindow.Close();
}

void GuildRouter::OpenGuildSetWindow() {
    if (!Global::CurGuildData) return;
    guildSetWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            switch (args.As<GuildSetEvent>()) {
            case GuildSetEvent::Close: CloseGuildSetWindow(); break;
            case GuildSetEvent::Confirm: {
                // The order is fixed: guild id, guild type, needed level. {7, 1, 30} configures
                // guild 7 with type 1 and level 30. Fewer than three values make at() throw
                // std::out_of_range, and a payload of another type makes the cast throw.
                const auto values = std::any_cast<std::vector<int>>(args.obj);
                Zone().commands.NetChangeGuildConfig(values.at(0), values.at(1), values.at(2), "");
                break;
            }
            case GuildSetEvent::ChangeIcon: OpenGuildChangeIconWindow(); break;
            }
        },
        [](GuildSetWindow& window) { window.InitGuildData(*Global::CurGuildData); });
}

void GuildRouter::CloseGuildSetWindow() {
    guildSetWindow.Close();
}

void GuildRouter::OpenGuildChangeIconWindow() {
    std::string icon;
    // Read before the window opens and captured by value, so the picker starts from the icon on
    // the guild tab even when it was opened from the settings. Without a home the name is empty.
    if (Zone().gameMainUI) icon = Zone().gameMainUI->guildTab->C_GuildTeamSprite->GetSpriteName();
    guildChangeIconWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            // Shown only: the chosen icon is not sent.
            if (guildSetWindow.IsOpen()) {
                // Both the settings and the guild tab open the picker; the settings window takes
                // the choice whenever it is open, since it lies over the tab.
                guildSetWindow->GuildIcon->SetSpriteName(args.Text);
            } else if (Zone().gameMainUI) {
                Zone().gameMainUI->guildTab->C_GuildTeamSprite->SetSpriteName(args.Text);
            }
            guildChangeIconWindow.Close();
        },
        [icon](GuildChangeIconWindow& window) { window.InitWindow(icon); });
}

void GuildRouter::OpenGuildNoticeWindow() {
    if (!Global::CurGuildData) return;
    guildNoticeWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            // Any event closes the notice, and Edit alone goes on to the editor, so the two are
            // not open together.
            guildNoticeWindow.Close();
            if (args.As<GuildNoticeEvent>() == GuildNoticeEvent::Edit) OpenGuildEditorNoticeWindow();
        },
        [](GuildNoticeWindow& window) { window.InitGuildData(*Global::CurGuildData); });
}

void GuildRouter::OpenGuildEditorNoticeWindow() {
    if (!Global::CurGuildData) return;
    guildEditorNoticeWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            if (args.As<GuildEditorNoticeEvent>() == GuildEditorNoticeEvent::Close)
                return CloseGuildEditorNoticeWindow();
            // Id and text are copied so that the confirmed action sends what was entered when the
            // box opened, whatever the editor holds later.
            const int guildId = args.IDType;
            const std::string notice = args.Text;
            Zone().prompts.OpenBoxMessageWindow({.title = NoText,
                                                 .des = NoticeText,
                                                 .type = BoxLayout::CancelAndOk,
                                                 .closeLabel = NoticeCancelLabel,
                                                 .okLabel = NoText,
                                                 .okAction = WhileAlive([this, guildId, notice] {
                                                     Zone().prompts.CloseBoxMessageWindow();
                                                     Zone().commands.NetChangeGuildNotice(guildId, notice);
                                                 })});
        },
        [](GuildEditorNoticeWindow& window) { window.InitGuildData(*Global::CurGuildData); });
}

void GuildRouter::CloseGuildEditorNoticeWindow() {
    guildEditorNoticeWindow.Close();
}

void GuildRouter::OpenTuanDuiWindow(const TuanDuiActData& data) {
    // The initialiser refers to the caller's data, which therefore has to stay valid until it has
    // run.
    tuanduiwindow.Open([this](const DPSelectedItemEventArgs& args) { OnTeamEvent(args); },
                       [&data](TuanDuiWindow& window) { window.InitWindow(data); });
}

void GuildRouter::CloseTuanDuiWindow() {
    tuanduiwindow.Close();
}

// Claiming takes two events: a Claim event passes the reward's index to the commands, and a
// Claimed event coming back from the window shows what was won. The milestone is shown by its id,
// the guild reward by the text in the event.
void GuildRouter::OnTeamEvent(const DPSelectedItemEventArgs& args) {
    PlayZone& zone = Zone();
    switch (args.As<TuanDuiEvent>()) {
    case TuanDuiEvent::Close: CloseTuanDuiWindow(); break;
    case TuanDuiEvent::Help: break;
    case TuanDuiEvent::NeedGuildRanking: zone.commands.NetSendActTeamList(); break;
    case TuanDuiEvent::ClaimMilestone: zone.commands.NetSendActTeamPlayerGet(args.IDType); break;
    case TuanDuiEvent::ClaimGuildReward: zone.commands.NetSendActTeamRewGet(args.IDType); break;
    case TuanDuiEvent::MilestoneClaimed: zone.prompts.OpenGetGood(args.IDType, true); break;
    case TuanDuiEvent::GuildRewardClaimed: zone.prompts.OpenGetGood(args.Text, true, false); break;
    }
}

void GuildRouter::RefreshWindows() {
    // Only the detail window is refreshed; the others keep what their initialiser gave them. The
    // test comes first because the slot may be empty.
    if (guildDetailWindow.IsOpen()) guildDetailWindow->RefreshWindow();
}

}  // namespace Tolva
