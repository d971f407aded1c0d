/*
 * Runs the menu and the windows behind it: help, texts, sound, account transfer, mail, contact,
 * logging out and deleting data. A choice closes the menu first and then opens its target, and the
 * way back goes through OpenMenuWindow again. Account transfer is the one path with a server
 * request of its own: the password goes out, and the answer fills a second window. Logging out and
 * deleting both end at the login scene, after their boxes have been confirmed.
 */
#include "game/controller/MenuRouter.h"

#include "core/Super.h"
#include "core/resources/ResManager.h"
#include "data/player/RoleData.h"
#include "data/settings/GameSettingData.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "game/controller/Downloads.h"
#include "game/controller/Prompts.h"
#include "windows/account/InheritanceWindow.h"
#include "windows/account/StartInheritanceWindow.h"
#include "windows/menu/AskQuestionWindow.h"
#include "windows/menu/MenuDetailUIWindow.h"
#include "windows/menu/MenuHTextUIWindow.h"
#include "windows/menu/MenuUIWindow.h"
#include "windows/menu/MenuVoiceUIWindow.h"

namespace Tolva {
namespace {

constexpr int HelpTitle = 6043;
constexpr int CopiedTip = 10;
constexpr int LogOutTitle = 6101, LogOutText = 25, LogOutCancel = 6072, LogOutOk = 6102;
// The three boxes of data deletion.
constexpr int WipeTitle1 = 6165, WipeText1 = 6166, WipeCancel1 = 6167, WipeOk1 = 6168;
constexpr int WipeTitle2 = 6169, WipeText2 = 6170, WipeCancel2 = 6171, WipeOk2 = 6172;
constexpr int BadPasswordTitle = 6112, BadPasswordText = 1038, BadPasswordClose = 1039;
constexpr int CopiedTitle = 6031, CopiedText = 6039, CopiedClose = 6033;
constexpr int NoAnswerTip = 2002;
// Used both as the connect limit and as the limit of the whole request.
constexpr float TransferTimeout = 2;
// The state of a refused transfer; the reply then carries its reason in errorStr.
constexpr int Refused = 1;

// The answer of "/get_inheritance_code".
struct InheritanceResponseData {
    // Only the value of Refused is treated as a failure. With any other state, the code and the
    // password below are shown to the player.
    int state = 0;
    std::string errorStr;
    int inheritanceCode = 0;
    std::string password;
    JSON_FIELDS(state, errorStr, inheritanceCode, password)
};

// WipeGo labels both buttons of the last box, since both do the same.
constexpr int WipeTitle3 = 6173, WipeText3 = 6174, WipeGo = 6175;

// Other editions have no pages of their own and are sent to the Japanese ones.
std::string EditionPrefix() {
    if (Global::appLanguages == AppLanguages::EN) return "/en";
    if (Global::appLanguages != AppLanguages::JP) Log::Info("未知url");
    return "";
}

}  // namespace

// On the game server's own scheme: HTTPS where the server speaks it, plain HTTP on the local server, which has no
// other.
std::string MenuRouter::HelpAddress() {
    // Checked before EditionPrefix, so that function's fallback to the Japanese pages is never
    // used for help: other editions get an empty address.
    if (Global::appLanguages != AppLanguages::EN && Global::appLanguages != AppLanguages::JP) {
        Log::Info("未知url");
        return "";
    }
    return fmt::format("{}{}/games/tal/help?source=webview", Global::GateUrl, EditionPrefix());
}

std::string MenuRouter::ContactAddress() {
    const RoleData& player = Player();
    // The contact page is plain HTTP on the game server's host, whatever the server itself speaks.
    const std::string_view server = Global::GateUrl;
    const size_t scheme = server.find("://");
    const std::string_view host = scheme == std::string_view::npos ? server : server.substr(scheme + 3);
    // The name and the version are encoded because a character such as "&" or a space in them
    // would otherwise break up the query.
    return fmt::format("http://{}{}/games/tal/contact?userId={}&userName={}&appVersion={}&osVersion=Android", host,
                       EditionPrefix(), player.UserID, Http::UrlEncode(player.RoleName),
                       Http::UrlEncode(Device::AppVersion()));
}

void MenuRouter::OpenMenuWindow() {
    menuUIWindow.Open([this](const DPSelectedItemEventArgs& args) { OnMenuEvent(args); });
}

void MenuRouter::OnMenuEvent(const DPSelectedItemEventArgs& args) {
    // Closed before the choice is looked at, so no target window opens on top of the menu. Windows
    // with a way back have to open the menu anew.
    menuUIWindow.Close();
    PlayZone& zone = Zone();
    switch (args.As<MenuEvent>()) {
    case MenuEvent::Close: break;
    case MenuEvent::Help: {
        const std::string address = HelpAddress();
        Log::Info(address);
        Super::OpenWebWindow(HelpTitle, address);
        break;
    }
    case MenuEvent::Detail: OpenMenuDetailUIWindow(); break;
    case MenuEvent::Voice: OpenMenuVoiceUIWindow(); break;
    case MenuEvent::Inherit: OpenInheritanceWindow(); break;
    case MenuEvent::LoginOut: LogOut(); break;
    case MenuEvent::Customer: OpenAskQuestionWindow(); break;
    case MenuEvent::Mail:
        // Only asks for the list; the mail window isn't opened from here. Without a network the
        // menu has simply closed.
        if (Global::CheckNetworkState()) zone.downloads.SendGetMailList();
        break;
    case MenuEvent::DelAccount: DeleteAllData(); break;
    }
}

void MenuRouter::OpenInheritanceWindow() {
    inheritanceWindow.Open([this](const DPSelectedItemEventArgs& args) { OnInheritanceEvent(args); });
}

void MenuRouter::OnInheritanceEvent(const DPSelectedItemEventArgs& args) {
    switch (args.As<InheritanceEvent>()) {
    case InheritanceEvent::Close:
        OpenMenuWindow();
        inheritanceWindow.Close();
        break;
    case InheritanceEvent::Request: SendInheritanceWindow(args.Text); break;
    case InheritanceEvent::BadPassword:
        Zone().prompts.OpenBoxMessageWindow({.title = BadPasswordTitle,
                                             .des = BadPasswordText,
                                             .type = BoxLayout::Cancel,
                                             .closeLabel = BadPasswordClose});
        break;
    }
}

// Asks the server for a transfer code protected by the password in str. The answer arrives later
// in OnGetInheritanceFinish, and the password window stays open until then.
void MenuRouter::SendInheritanceWindow(const std::string& str) {
    // Shown before the request goes out; OnGetInheritanceFinish takes it down again.
    Super::ShowNetWaiting();
    // The address carries the account string and the password, so it is never written to the log.
    HttpRequest request{.url = Http::WithQuery(Global::LoginHttpPort + "/get_inheritance_code",
                                               {{"account", Player().accoundStr}, {"password", str}}),
                        .connectTimeout = TransferTimeout,
                        .totalTimeout = TransferTimeout};
    Http::Send(std::move(request), this, [this](const HttpResult& result) { OnGetInheritanceFinish(result); });
}

// Sorts the answer from the outside in: a failed request or an empty body, then a body that can't
// be parsed, then a refusal by the server. In all of these the password window stays open, so the
// player can try again.
void MenuRouter::OnGetInheritanceFinish(const HttpResult& result) {
    // Comes before every check, so that no early return leaves the waiting cover on the screen.
    Super::HideNetWaiting();
    if (!result.IsSuccess() || result.Body().empty()) return Super::ShowTips(NoAnswerTip);
    const auto reply = TryFromJson<InheritanceResponseData>(result.Body());
    if (!reply) return Super::ShowTips(NoAnswerTip);
    if (reply->state == Refused) return Super::ShowTips(reply->errorStr);
    inheritanceWindow.Close();
    // The code arrives as a number and the window takes text, hence the conversion; 1234 becomes
    // "1234".
    OpenStartInheritanceWindow(std::to_string(reply->inheritanceCode), reply->password);
}

void MenuRouter::OpenStartInheritanceWindow(const std::string& account, const std::string& pas) {
    startInheritanceWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            // Every event other than Close is answered with the "copied" box, and the window stays
            // open behind it.
            if (args.As<StartInheritanceEvent>() == StartInheritanceEvent::Close) return startInheritanceWindow.Close();
            Zone().prompts.OpenBoxMessageWindow(
                {.title = CopiedTitle, .des = CopiedText, .type = BoxLayout::Cancel, .closeLabel = CopiedClose});
        },
        [account, pas](StartInheritanceWindow& window) { window.InitWindow(account, pas); });
}

// The menu has already closed when this box opens, so cancelling has to open it again.
void MenuRouter::LogOut() {
    Zone().prompts.OpenBoxMessageWindow({.title = LogOutTitle,
                                         .des = LogOutText,
                                         .closeLabel = LogOutCancel,
                                         .CloseAction = WhileAlive([this] { OpenMenuWindow(); }),
                                         .okLabel = LogOutOk,
                                         .okAction = WhileAlive([this] {
                                             PlayZone& zone = Zone();
                                             zone.prompts.CloseBoxMessageWindow();
                                             // The loaded resources are dropped before the login
                                             // scene is entered, not after.
                                             if (Global::GameResManager) Global::GameResManager->ClearAll();
                                             zone.GotoLoginScene();
                                         })});
}

// Asks in three boxes, each opened by the OK of the one before. Cancelling the first returns to
// the menu; the second has no close action, so cancelling it leads to no further step. Nothing is
// deleted before the third.
void MenuRouter::DeleteAllData() {
    Prompts& prompts = Zone().prompts;
    prompts.OpenBoxMessageWindow({.title = WipeTitle1,
                                  .des = WipeText1,
                                  .closeLabel = WipeCancel1,
                                  .CloseAction = WhileAlive([this] { OpenMenuWindow(); }),
                                  .okLabel = WipeOk1,
                                  .okAction = WhileAlive([this] {
                                      Zone().prompts.OpenBoxMessageWindow(
                                          {.title = WipeTitle2,
                                           .des = WipeText2,
                                           .closeLabel = WipeCancel2,
                                           .okLabel = WipeOk2,
                                           .okAction = WhileAlive([this] {
                                               // Shared by both actions of the last box: from here
                                               // on there is no way back, and closing the box wipes
                                               // just as OK does.
                                               const auto wipe = WhileAlive([this] { WipeAndRestart(); });
                                               Zone().prompts.OpenBoxMessageWindow({.title = WipeTitle3,
                                                                                    .des = WipeText3,
                                                                                    .type = BoxLayout::Ok,
                                                                                    .closeLabel = WipeGo,
                                                                                    .CloseAction = wipe,
                                                                                    .okLabel = WipeGo,
                                                                                    .okAction = wipe});
                                           })});
                                  })});
}

// Does what LogOut does after its confirmation, and in addition clears the play data and closes
// the activity manager. Both come before the resources are cleared, and the change to the login
// scene is last.
void MenuRouter::WipeAndRestart() {
    PlayZone& zone = Zone();
    zone.prompts.CloseBoxMessageWindow();
    Global::ClearPlayPrefab();
    Super::CloseActivityMnager();
    if (Global::GameResManager) Global::GameResManager->ClearAll();
    zone.GotoLoginScene();
}

void MenuRouter::OpenMenuDetailUIWindow() {
    menuDetailUIWindow.Open([this](const DPSelectedItemEventArgs& args) { OnDetailEvent(args); });
}

// The same argument is read in two ways: Back and Close are tested first, and whatever remains is
// taken as the HTextType to show. A text type must therefore not share its value with either of
// them.
void MenuRouter::OnDetailEvent(const DPSelectedItemEventArgs& args) {
    menuDetailUIWindow.Close();
    if (args.As<MenuDetailEvent>() == MenuDetailEvent::Back) return OpenMenuWindow();
    if (args.As<MenuDetailEvent>() == MenuDetailEvent::Close) return;
    OpenMenuDetailUIWindow(args.As<HTextType>());
}

// Shows one text of the detail list. Any event closes it, and Back opens the list again, which had
// closed when the text was chosen.
void MenuRouter::OpenMenuDetailUIWindow(HTextType type) {
    menuHTextUIWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            menuHTextUIWindow.Close();
            if (args.As<MenuHTextEvent>() == MenuHTextEvent::Back) OpenMenuDetailUIWindow();
        },
        [type](MenuHTextUIWindow& window) { window.InitMainText(static_cast<int>(type)); });
}

void MenuRouter::OpenMenuVoiceUIWindow() {
    // Every event closes the window and then hands the settings over, so changes to the sound are
    // kept whichever way the player leaves. Only Back returns to the menu.
    menuVoiceUIWindow.Open([this](const DPSelectedItemEventArgs& args) {
        if (args.As<MenuVoiceEvent>() == MenuVoiceEvent::Back) OpenMenuWindow();
        menuVoiceUIWindow.Close();
        Global::SetGameSettingData();
    });
}

void MenuRouter::OpenAskQuestionWindow() {
    askQuestionWindow.Open([this](const DPSelectedItemEventArgs& args) { OnAskQuestionEvent(args); });
}

// Copying and opening the contact page leave this window open; only Close leads back to the menu.
void MenuRouter::OnAskQuestionEvent(const DPSelectedItemEventArgs& args) {
    switch (args.As<AskQuestionEvent>()) {
    case AskQuestionEvent::Close:
        askQuestionWindow.Close();
        OpenMenuWindow();
        break;
    case AskQuestionEvent::Copied: Super::ShowTips(CopiedTip); break;
    case AskQuestionEvent::ContactPage: {
        const std::string address = ContactAddress();
        Log::Info(address);
        // Unlike the help page, which opens in the game's own web window, this one goes to the
        // device's browser.
        Device::Current().OpenBrowser(address);
        break;
    }
    }
}

}  // namespace Tolva
