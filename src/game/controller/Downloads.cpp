/*
 * Sends the game screen's plain HTTP requests and applies their answers. Mail requests go to the
 * gate with the player's id and account, and their JSON answers carry a state that can mean
 * refusal. Claimed mails are granted by the mail window or, if it has closed, from a copy that
 * travelled with the request. The two rankings are downloaded as compressed text, parsed into
 * lists this object keeps, and handed to the home's ranking tab. The waiting spinner goes up
 * before a request, and the answer's handler has to take it down whether the request worked or
 * not.
 */
#include "game/controller/Downloads.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Super.h"
#include "data/player/RoleData.h"
#include "engine/base/Codec.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/controller/MailRouter.h"
#include "game/controller/Prompts.h"
#include "game/home/GameMainUI.h"
#include "game/home/RankTab.h"
#include "net/command/NetWorkHttp.h"
#include "windows/mail/MailRewards.h"
#include "windows/mail/MailUIWindow.h"

namespace Tolva {
namespace {

struct GetMailDataList {
    std::vector<MailData> emailList;
    int state = 0;
    std::string errorStr;
    JSON_FIELDS(emailList, state, errorStr)
};

struct GetMailData {
    std::vector<int64_t> emailIdList;  // Mail ids are 64-bit, and so are the ids a claim accepts.
    int state = 0;
    std::string errorStr;
    JSON_FIELDS(emailIdList, state, errorStr)
};

// Both mail answers use this value of `state` for a refusal, with the reason in `errorStr`; other
// values count as success.
constexpr int FailedState = 1;
// The server refused a claim: the mail has expired, or was claimed elsewhere.
constexpr int MailRefusedText = 17400;
// A ranking text is written at zlib's fastest level; it reads back the same from any level.
constexpr int FastestCompression = 1;

}  // namespace

// Parses the body only to prove that it is a JSON object, then returns the text, which the caller
// parses again into its own type. A body such as `[1]` or `null` is valid JSON but still gives
// nothing.
std::optional<std::string> Downloads::UsableBody(const HttpResult& response) {
    // An error page may well be JSON too: only a successful status counts.
    if (!response.IsSuccess() || response.Body().empty()) return std::nullopt;
    const std::string& body = response.Body();
    const auto json = TryFromJson<Json>(body);
    if (!json || !json->IsObject()) return std::nullopt;
    return body;
}

std::optional<std::string> Downloads::CheckPoorNetwork(const HttpResult& response) {
    // On success the spinner is left up, so the caller must hide it.
    if (auto body = UsableBody(response)) return body;
    Super::HideNetWaiting();
    Super::ShowTips(NetworkFailureText);
    return std::nullopt;
}

std::string Downloads::MailQuery(std::string_view route) const {
    // The account is text and may hold characters such as "&" that would split the query, so it is
    // encoded. The "?" is written here, which lets SendGetMail append its ids with "&".
    return Global::GateUrl + std::string(route) + "?user_id=" + std::to_string(Player().UserID) +
           "&account=" + Http::UrlEncode(Player().accoundStr);
}

void Downloads::SendGetMailList() {
    Super::ShowNetWaiting();
    Http::Get(MailQuery("/get_mail"), *this, [this](const HttpResult& result) { OnGetMailListFinish(result); });
}

void Downloads::OnGetMailListFinish(const HttpResult& result) {
    const auto body = CheckPoorNetwork(result);
    if (!body) return;
    Super::HideNetWaiting();
    Log::Info("获取邮件数据：" + *body);
    const auto answer = TryFromJson<GetMailDataList>(*body);
    // The body is known to be an object, but its fields may still not fit the type.
    if (!answer) return Super::ShowTips(NetworkFailureText);
    if (answer->state == FailedState) return Super::ShowTips(answer->errorStr);
    Zone().mail.OpenMailWindow(answer->emailList);
}

void Downloads::SendGetMail(const std::string& str) {
    // The mails go with the request, so that what the server accepts is granted even if the window has closed.
    std::vector<MailData> claimed;
    if (Zone().mail.mailWindow.IsOpen()) {
        // Whole ids are compared, not substrings: "12,3" gives "12" and "3", so mail 1 is not
        // taken by mistake.
        const auto ids = Split(str, ',');
        for (const MailData& mail : Zone().mail.mailWindow->CurDataList) {
            if (std::ranges::find(ids, std::to_string(mail.id)) != ids.end()) claimed.push_back(mail);
        }
    }
    Super::ShowNetWaiting();
    Http::Get(MailQuery("/receiving_mails") + "&mail_ids=" + str, *this,
              [this, claimed = std::move(claimed)](const HttpResult& result) { OnGetMailFinish(result, claimed); });
}

void Downloads::OnGetMailFinish(const HttpResult& result, std::vector<MailData> claimed) {
    const auto body = CheckPoorNetwork(result);
    if (!body) return;
    Super::HideNetWaiting();
    // The box closes on a usable answer, even a refusal. After a network failure it stays, because
    // the return above comes first.
    Zone().prompts.CloseBoxMessageWindow();
    const auto answer = TryFromJson<GetMailData>(*body);
    Log::Info("领取邮件数据：" + *body);
    if (!answer) return Super::ShowTips(NetworkFailureText);
    if (answer->state == FailedState) return Super::ShowTips(answer->errorStr);
    Log::Info("领取成功：" + *body);
    // One FailedClaim among the ids is enough for the tip, but it does not stop the flow: the list
    // still goes on below, so the accepted mails are rewarded.
    if (std::ranges::find(answer->emailIdList, FailedClaim) != answer->emailIdList.end()) {
        Super::ShowTips(MailRefusedText);
    }
    if (Zone().mail.mailWindow.IsOpen()) return Zone().mail.mailWindow->GetMailReward(answer->emailIdList);
    // The window has gone, but the server has spent the mails: grant what it accepted all the same.
    const ClaimedMails taken = TakeClaimedMails(answer->emailIdList, claimed);
    if (taken.text.empty()) return;
    Zone().prompts.OpenGetGood(taken.text, true, false);
    Zone().RefreshPanel(false);
}

std::string Downloads::DecompressString(std::string_view compressedStr) {
    // Base64 is the outer layer, so it comes off first; CompressString adds the layers in the
    // opposite order.
    return Codec::Inflate(Codec::FromBase64(compressedStr));
}

std::string Downloads::CompressString(std::string_view str) {
    return Codec::ToBase64(Codec::Deflate(str, FastestCompression));
}

void Downloads::CheckRankPlayerMiniData() {
    // An empty list stands for "not downloaded yet", so after a failed download the next check
    // asks again.
    if (listRankPlayerMiniData.empty()) {
        Super::ShowNetWaiting();
        const std::string url = Global::HttpResourcesAddress + PlayerRankingFile;
        Log::Info("开始下载玩家排行数据表");
        Log::Info("Url :" + url);
        Http::Get(url, *this, [this](const HttpResult& result) { onRankPlayerMiniDataRequest(result); });
        return;
    }
    ShowPlayerRanking(false);
}

void Downloads::CheckRankGuildMiniData() {
    if (listRankGuildMiniData.empty()) {
        Super::ShowNetWaiting();
        const std::string url = Global::HttpResourcesAddress + GuildRankingFile;
        Log::Info("开始下载公会排行数据表");
        Log::Info("Url :" + url);
        Http::Get(url, *this, [this](const HttpResult& result) { onRankRankGuildMiniDataRequest(result); });
        return;
    }
    ShowGuildRanking(false);
}

// With `whenShown` false, a list already on screen is left alone; a fresh download passes true and
// replaces it. Without a home nothing is shown, but the data stays for a later check.
void Downloads::ShowPlayerRanking(bool whenShown) {
    const Ref<GameMainUI> home = Zone().gameMainUI;
    if (!home || (!whenShown && home->rankTab->IsPlayerListShown())) return;
    home->rankTab->SelectRankWindow(listRankPlayerMiniData);
}

void Downloads::ShowGuildRanking(bool whenShown) {
    const Ref<GameMainUI> home = Zone().gameMainUI;
    if (!home || (!whenShown && home->rankTab->IsGuildListShown())) return;
    home->rankTab->RefreshRankGuildList(listRankGuildMiniData);
}

void Downloads::onRankPlayerMiniDataRequest(const HttpResult& result) {
    Super::HideNetWaiting();
    // The raw body is Base64 text, not a JSON object, so UsableBody would reject it; status and
    // emptiness are checked directly.
    if (!result.IsSuccess() || result.Body().empty()) return Super::ShowTips(NetworkFailureText);
    try {
        // Decoding and parsing both throw on bad data, and the assignment comes after them, so a
        // failure leaves the list as it was.
        listRankPlayerMiniData = FromJson<std::vector<RankPlayerMiniData>>(DecompressString(result.Body()));
    } catch (const std::exception& failure) {
        return Log::Error(std::string("排行数据解析失败：") + failure.what());
    }
    ShowPlayerRanking(true);
}

void Downloads::onRankRankGuildMiniDataRequest(const HttpResult& result) {
    Super::HideNetWaiting();
    if (!result.IsSuccess() || result.Body().empty()) return Super::ShowTips(NetworkFailureText);
    try {
        listRankGuildMiniData = FromJson<std::vector<RankGuildMiniData>>(DecompressString(result.Body()));
    } catch (const std::exception& failure) {
        return Log::Error(std::string("排行数据解析失败：") + failure.what());
    }
    ShowGuildRanking(true);
}

}  // namespace Tolva
