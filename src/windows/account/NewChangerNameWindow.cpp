/*
 * Lets the player type a name and registers the device with the login server. Input is cut and
 * cleaned on each change, then checked in full on the button press before the request goes out. A
 * usable answer is written to the player's record and the preferences, saved, and announced with
 * Registered. Any other answer shows a tip and leaves the window open for another try.
 */
#include "windows/account/NewChangerNameWindow.h"

#include "core/Edition.h"
#include "core/Global.h"
#include "core/Super.h"
#include "data/player/RoleData.h"
#include "data/settings/WordFilter.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Strings.h"
#include "engine/http/Http.h"
#include "engine/storage/Preferences.h"

namespace Tolva {
namespace {

constexpr int NameUnits = 10;
constexpr int InvalidName = 2000, NoAnswer = 2002;
constexpr int Refused = 5;

// Refuses everything above 0xFFFF, such as U+1F600, the range 0x2702 to 0x27B0, which holds
// U+2764, and the plain space.
bool Unshowable(char32_t c) {
    const UnicodeCategory category = CategoryOf(c);
    return c > 0xFFFF || category == UnicodeCategory::Surrogate || category == UnicodeCategory::PrivateUse ||
           category == UnicodeCategory::Unassigned || (c >= 0x2702 && c <= 0x27B0) || c == U' ';
}

}  // namespace

TOLVA_COMPONENT(NewChangerNameWindow);

void NewChangerNameWindow::InitializeComponent() {
    changeInputLabel->SetOnChange(WhileAlive([this] { CheckInputText(); }));
    CloseBtn->SetOnClick(WhileAlive([this] {
        if (!CheckPlayerName(PlayerName())) return Super::ShowTips(InvalidName);
        Super::ShowNetWaiting();
        CheckLogin();
    }));
}

std::string NewChangerNameWindow::FilterName(std::string_view text) {
    // The cut comes before the cleaning, so removed characters are not made up for: "abcdefghi jk"
    // is cut to "abcdefghi " and ends as the nine letters "abcdefghi".
    return StripUnshowable(Utf16Cut(text, NameUnits));
}

std::string NewChangerNameWindow::StripUnshowable(std::string_view text) {
    std::u32string kept;
    for (const char32_t c : DecodeUtf8(text)) {
        if (!Unshowable(c)) kept += c;
    }
    return EncodeUtf8(kept);
}

bool NewChangerNameWindow::CheckPlayerName(std::string_view name) {
    const int units = Utf16Length(name);
    // Length is counted in UTF-16 units, as in the cut, and not in UTF-8 bytes. FilterFiledsBool
    // gives true for a name that may be used.
    return units >= 1 && units <= NameUnits && Global::FilterFiledsBool(name);
}

std::string NewChangerNameWindow::PlayerName() const {
    return changeInputLabel->GetValue();
}

void NewChangerNameWindow::CheckInputText() {
    const std::string filtered = FilterName(changeInputLabel->GetValue());
    if (filtered != changeInputLabel->GetValue()) changeInputLabel->SetValue(filtered);
}

void NewChangerNameWindow::CheckLogin() {
    const std::string url =
        Http::WithQuery(Global::LoginHttpPort + "/register", {{"account", Preferences::GetString("AccountID")},
                                                              {"zoneId", ToString(Global::appLanguages)},
                                                              {"deviceInfo", "Android"}});
    Http::Get(url, this, [this](const HttpResult& result) { onCheckAccountRequestFinished(result); });
}

void NewChangerNameWindow::onCheckAccountRequestFinished(const HttpResult& result) {
    // Hidden before any test, because each of the early returns below would otherwise leave the
    // waiting sign up.
    Super::HideNetWaiting();
    if (!result.response || result.response->body.empty()) return Super::ShowTips(NoAnswer);
    const auto reply = TryFromJson<logResData>(result.response->body);
    if (!reply) return Super::ShowTips(NoAnswer);
    // A refusal shows the server's own text. Other states are not looked at: the answer then
    // counts as good if it names an account.
    if (reply->state == Refused) return Super::ShowTips(reply->errorStr);
    if (reply->account.empty()) return Super::ShowTips(NoAnswer);
    RoleData& player = Player();
    player.UserID = reply->userId;
    player.accoundStr = reply->account;
    Preferences::SetString("AccountID", player.accoundStr);
    Preferences::SetString("AccountUserID", std::to_string(player.UserID));
    StorageManager::SaveRoleData(false);
    // Raised last, so that a listener finds the ids already set in the record and the preferences.
    Raise(NamingEvent::Registered);
}

}  // namespace Tolva
