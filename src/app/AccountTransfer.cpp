// Super's half of an account transfer on the new device: looking the code up, confirming it, and handing the answer
// to the title screen. The password never reaches the log, nor do the account strings, which are the credentials.
#include "app/AccountTransfer.h"

#include "core/GameLog.h"
#include "core/Super.h"
#include "core/system/SystemWindow.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"
#include "windows/account/GetInheritanceDataWindow.h"
#include "windows/account/LoginInheritanceWindow.h"
#include "windows/title/UserLogin.h"

namespace Tolva::Super {
namespace {

// Shown when there is no usable answer: a failed request, an empty body or one that does not
// parse. A refusal shows the server's own errorStr instead.
constexpr int FailedTip = 2000;
// The one state treated as a refusal; other values go on as a success.
constexpr int Refused = 1;
// Bounds the connecting and the whole request alike, so time spent connecting comes out of the
// same allowance.
constexpr float Timeout = 2;
constexpr std::string_view Masked = "***";

// The answer of "/get_inheritance_info".
struct GetInheritanceRoleDataResponseData {
    int state = 0;
    std::string errorStr;
    std::string name;
    int level = 0;
    JSON_FIELDS(state, errorStr, name, level)
};

// The code and password as entered, kept from the lookup for the confirmation.
std::string Acc, Pas;
// These handles also tell whether a window is open: the functions that open one return at once
// while its handle is set.
Ref<LoginInheritanceWindow> loginInheritanceWindow;
Ref<GetInheritanceDataWindow> getInheritanceDataWindow;

// The address as it may be logged: with the password's value left out.
std::string Loggable(std::string_view path, bool withDevice) {
    // Built anew from Acc instead of cut from the real query, so a field added to a query by one
    // of the senders does not appear here by itself.
    return fmt::format("{}{}?inheritanceCode={}&password={}", Global::LoginHttpPort, path, Http::UrlEncode(Acc),
                       withDevice ? "&deviceInfo=Android" : "");
}

// Puts up the waiting display, which the completion has to take down on each path that ends the
// exchange.
void Send(std::string_view path, HttpFields query, HttpCompletion completion) {
    ShowNetWaiting();
    // The lookup sends two fields and the confirmation three, the third being deviceInfo, so the
    // size tells the two apart.
    GameLog::LogYellow("url:" + Loggable(path, query.size() > 2));
    Http::Send({.url = Http::WithQuery(Global::LoginHttpPort + std::string(path), query),
                .connectTimeout = Timeout,
                .totalTimeout = Timeout},
               Http::Application(), std::move(completion));
}

// A successful status with an empty body still counts as no answer.
bool Answered(const HttpResult& result) {
    return result.IsSuccess() && !result.Body().empty();
}

void OnGetInheritanceDataFinish(const HttpResult& result) {
    HideNetWaiting();
    if (!Answered(result)) return ShowTips(FailedTip);
    Log::Error("收到：" + result.Body());
    const auto reply = TryFromJson<GetInheritanceRoleDataResponseData>(result.Body());
    if (!reply) return ShowTips(FailedTip);
    if (reply->state == Refused) return ShowTips(reply->errorStr);
    CloseLoginInheritanceWindow();
    OpenGetInheritanceDataWindow(reply->name, reply->level);
}

// Each early return hides the waiting display itself. When the title screen takes over the
// accounts, this function leaves the display up.
void OnGetLoginInheritanceFinish(const HttpResult& result) {
    if (!Answered(result)) {
        HideNetWaiting();
        return ShowTips(FailedTip);
    }
    // Logged before the answer is judged, so that one which ReadConfirmation turns down leaves a
    // trace too. The body itself must not be logged, as it carries the accounts.
    GameLog::LogGreen("收到：" + LoggedConfirmation(result.Body()));
    const auto reply = ReadConfirmation(result.Body());
    if (!reply) {
        HideNetWaiting();
        return ShowTips(FailedTip);
    }
    if (reply->state == Refused) {
        HideNetWaiting();
        return ShowTips(reply->errorStr);
    }
    // Null when the title screen is gone or is another kind of window; the answer is then dropped.
    // The player can confirm again, since Transfers::Confirm repeats the same newAccount as long
    // as the code has not been used up.
    auto* title = dynamic_cast<UserLogin*>(userLogin.Get());
    if (!title) return HideNetWaiting();
    Global::CanUseLogin = false;
    title->SetLocalAccountId(reply->oldAccount, reply->newAccount, reply->userID, reply->url);
}

}  // namespace

void OpenloginInheritanceWindow() {
    if (loginInheritanceWindow) return;
    // The window closes whatever the player chose, and only LookUp goes on to send. The event
    // carries the code in Text and the password in Desc.
    loginInheritanceWindow =
        MakeSystemWindow<LoginInheritanceWindow>([](Ref<LoginInheritanceWindow>, const DPSelectedItemEventArgs& args) {
            CloseLoginInheritanceWindow();
            if (args.As<LoginInheritanceEvent>() == LoginInheritanceEvent::LookUp) {
                SendGetInheritanceDataWindow(args.Text, args.Desc);
            }
        });
}

// A refusal passes even with both accounts empty, so that the caller can show its errorStr. A
// grant with an oldAccount but no newAccount gives nullopt and is shown as a failure.
std::optional<GetInheritanceResponseData> ReadConfirmation(std::string_view body) {
    auto reply = TryFromJson<GetInheritanceResponseData>(body);
    if (!reply) return std::nullopt;
    // Without both accounts the takeover would throw away the local record for nothing.
    if (reply->state != Refused && (reply->oldAccount.empty() || reply->newAccount.empty())) return std::nullopt;
    return reply;
}

// Parsed and written out again, so that the accounts can be replaced by field. A body that does
// not parse is logged by its size alone, because it might still contain them. An empty account
// stays empty, which lets the log show that it was missing.
std::string LoggedConfirmation(std::string_view body) {
    auto reply = TryFromJson<GetInheritanceResponseData>(body);
    if (!reply) return fmt::format("an unreadable answer of {} bytes", body.size());
    if (!reply->oldAccount.empty()) reply->oldAccount = Masked;
    if (!reply->newAccount.empty()) reply->newAccount = Masked;
    return ToJson(*reply);
}

void CloseLoginInheritanceWindow() {
    CloseSystemWindow(loginInheritanceWindow);
}

void OpenGetInheritanceDataWindow(const std::string& name, int level) {
    if (getInheritanceDataWindow) return;
    // Confirm sends the second request; any other event just closes the window.
    getInheritanceDataWindow = MakeSystemWindow<GetInheritanceDataWindow>(
        [](Ref<GetInheritanceDataWindow>, const DPSelectedItemEventArgs& args) {
            CloseGetInheritanceDataWindow();
            if (args.As<GetInheritanceDataEvent>() == GetInheritanceDataEvent::Confirm) SendLoginInheritanceWindow();
        });
    getInheritanceDataWindow->InitWindow(name, level);
}

void CloseGetInheritanceDataWindow() {
    CloseSystemWindow(getInheritanceDataWindow);
}

// The pair is stored before sending because Loggable reads Acc, and because the confirmation later
// sends the same pair without asking the player again.
void SendGetInheritanceDataWindow(const std::string& account, const std::string& pas) {
    Acc = account;
    Pas = pas;
    Send("/get_inheritance_info", {{"inheritanceCode", Acc}, {"password", Pas}}, OnGetInheritanceDataFinish);
}

// Relies on an earlier lookup having filled Acc and Pas.
void SendLoginInheritanceWindow() {
    Send("/confirm_inheritance", {{"inheritanceCode", Acc}, {"password", Pas}, {"deviceInfo", "Android"}},
         OnGetLoginInheritanceFinish);
}

}  // namespace Tolva::Super
