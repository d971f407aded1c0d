/*
 * Moves the player record between memory, the local preference and the server. GetLoaclData reads,
 * refreshes and saves it at the start; later changes go through SaveRoleData, which writes the
 * preference first and may then pass to CloudSave for the full copy and a short summary. The
 * answer to a summary can declare the account invalid, which drops the record, wipes the
 * preferences and returns to the loading screen. SaveRoleData does nothing without a player, so
 * late calls cannot restore the dropped record.
 */
#include "core/GData.h"
#include "core/GameLog.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/resources/ResManager.h"
#include "core/time/DispatcherTimer.h"
#include "core/time/GameClock.h"
#include "core/ui/Canvas.h"
#include "data/prompts/Prompts.h"
#include "data/records/User.h"
#include "data/storage/AwsManager.h"
#include "data/storage/StorageManager.h"
#include "data/storage/Uploads.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/storage/Preferences.h"

namespace Tolva {

bool Global::CheckNetworkState() {
    if (Device::Current().IsNetworkReachable()) return true;
    Log::Info("当前网络不可用");
    return false;
}

namespace StorageManager {
namespace {

constexpr int UnreadableTitle = 12000, UnreadableBody = 12001, UnreadableButton = 12002;
constexpr int UnsavedTitle = 12003, UnsavedBody = 12004;

// The server's answer to a summary. Only the state InvalidAccount has an effect; another readable
// answer is just logged.
struct SendGetData {
    static constexpr int InvalidAccount = 4;

    int state = 0;
    std::string errorStr;

    JSON_FIELDS(state, errorStr)
};

// For the log.
std::string Masked(Json json) {
    return json.Set("accoundStr", "***").ToString();
}

void SetUnreadableRecordAside() {
    const std::string text = ToGetAccountData();
    std::string backup = "AccountDataBackup";
    // GetString gives `text` back for a name that is not in use, so the search ends at a free name
    // or at one that already holds this same text. If AccountDataBackup holds something else,
    // AccountDataBackup2 is tried next, and a repeated failure on the same text makes no second
    // copy.
    for (int n = 2; Preferences::GetString(backup, text) != text; ++n) backup = fmt::format("AccountDataBackup{}", n);
    Preferences::SetString(backup, text);
    // The original goes only after the copy is written, so the text is stored under at least one
    // name throughout.
    Preferences::DeleteKey(AccountKey);
    Log::Error("本地数据无法读取，已备份到 " + backup);
    Faults::Guard([] {
        Super::OpenSuperBoxMessageWindow(UnreadableTitle, UnreadableBody, BoxLayout::Cancel, UnreadableButton, [] {},
                                         NoText, {});
    });
}

// A full or read-only data folder: the player plays on, and is told that nothing more is kept.
void ShowSaveProblem(const std::string& problem) {
    Log::Error(problem);
    Super::OpenSuperBoxMessageWindow(UnsavedTitle, UnsavedBody, BoxLayout::Cancel, UnreadableButton, [] {}, NoText, {});
}

// `account` is the one that the summary was sent for. Comparing it with the current player keeps a
// late answer from dropping a different record, and a missing or unreadable answer changes
// nothing.
void SendUserDataCallBack(const std::string& account, const HttpResult& result) {
    if (!result.response) return;
    const auto answer = TryFromJson<SendGetData>(result.response->body);
    if (!answer) return;
    GameLog::LogYellow("收到错误信息:" + result.response->body);
    // Dropping the record makes any further verdict about it pass by.
    if (answer->state != SendGetData::InvalidAccount || !HasPlayer() || Player().accoundStr != account) return;

    Prompts::Tip("错误账号数据");
    // The record goes first, so that nothing that the screens do on closing can save it back.
    Global::Data->roleData = nullptr;
    Global::Data->PlayGame = false;
    Clear();
    // Must follow Clear, which deletes every preference and would take this mark with it.
    Preferences::SetInt("HasDelAccount", 1);
    DispatcherTimerDriver::ClearAll();
    Faults::Guard([] {
        Super::CloseScreens();
        if (Global::GameResManager) Global::GameResManager->ClearAll();
        Super::ShowLoadingGame(Global::Stage);
    });
}

}  // namespace

void ToSaveAccountData(std::string_view json) {
    Preferences::SetString(AccountKey, json);
}

std::string ToGetAccountData() {
    return Preferences::GetString(AccountKey);
}

std::shared_ptr<RoleData> GetLoaclData() {
    // Registered before anything is written, so problems with the writes below are already
    // reported.
    Preferences::OnSaveProblem(ShowSaveProblem);
    auto stored = RoleData::TryRead(ToGetAccountData());
    if (!stored) {
        // An empty preference just means that no player is stored yet: the answer is null, with no
        // backup and no message.
        if (!ToGetAccountData().empty()) SetUnreadableRecordAside();
        return nullptr;
    }
    // Logged before the move on the next line, after which `stored` no longer holds the record.
    Log::Info("获得数据:" + Masked(ToJsonTree(*stored)));
    Global::Data->roleData = std::make_shared<RoleData>(std::move(*stored));
    RefreshRoleData();
    SaveRoleData(true);
    return Global::Data->roleData;
}

void SaveRoleData(bool isSave) {
    if (!HasPlayer()) return;  // The record was dropped; it must not come back.
    // The preference gets the full text, the log the masked one.
    const Json json = ToJsonTree(Player());
    ToSaveAccountData(json.ToString());
    const std::string masked = Masked(json);
    GameLog::Log("保存本地数据:" + masked);
    // The local write is already done here, so being offline or having a UserID of 0 only skips
    // the upload.
    if (!isSave || !Global::CheckNetworkState() || Player().UserID == 0) return;
    GameLog::Log("云存档保存数据:" + masked);
    CloudSave(Player());
}

void CloudSave(RoleData& record) {
    std::vector<CardData> cards = record.GetCardList();
    // CurCardId and UpdateDataTime change after SaveRoleData wrote the preference, so the local
    // text gets them at the next save. Without a partner card, CurCardId keeps its former value.
    if (const CardData* partner = FindPartner(cards)) record.CurCardId = partner->ID;
    record.UpdateDataTime = Global::GetCurUTCTime().ToString();
    AwsManager::SaveData(record);
    SendUserData(record);
}

void SendUserData(const RoleData& record) {
    // The summary's cardID carries CurPlayerHeadIcon, not CurCardId, and cardNum is the number of
    // entries in the card list.
    const Json summary = ToJsonTree(User{.accoundStr = record.accoundStr,
                                         .userID = record.UserID,
                                         .level = record.CurNumber,
                                         .name = record.RoleName,
                                         .cardID = record.CurPlayerHeadIcon,
                                         .gold = record.Gold,
                                         .cardNum = static_cast<int>(record.GetCardList().size())});
    const HttpRequest request{.url = Global::GateUrl + "/update_player",
                              .method = HttpMethod::Post,
                              .body = summary.ToString(),
                              .headers = {{"Content-Type", "application/json"}}};
    GameLog::LogYellow(fmt::format("url:{} / send:{}", request.url, Masked(summary)));
    // The request is built before queueing and captured by value, so a summary that waits keeps
    // the values of this moment and does not depend on `record` still existing. A newer summary
    // for the account replaces it while it waits.
    Uploads::Summaries.Add(record.accoundStr, [request, account = record.accoundStr](auto done) {
        Http::Send(request, Http::Application(), [account, done](const HttpResult& result) {
            // The queue is released first, so the next summary does not depend on how the answer
            // is handled.
            done();
            SendUserDataCallBack(account, result);
        });
    });
}

void Clear() {
    Preferences::DeleteAll();
    Super::CloseActivityMnager();
}

void SaveData(std::string_view name, int value) {
    Preferences::SetInt(name, value);
}

void SaveData(std::string_view name, float value) {
    Preferences::SetFloat(name, value);
}

void SaveData(std::string_view name, std::string_view value) {
    Preferences::SetString(name, value);
}

int LoadDataInt(std::string_view) {
    return -1;
}

float LoadDataFloat(std::string_view) {
    return -1;
}

std::optional<std::string> LoadDataString(std::string_view) {
    return std::nullopt;
}

}  // namespace StorageManager
}  // namespace Tolva
