/*
 * Shows the mails of CurDataList and holds expired ones back in expired_. UpdateMailList drops
 * what has expired, notes the earliest expiry still to come and redraws the rows; Update watches
 * the clock against that time and redraws when it has passed. A claim reply is applied to both
 * lists joined together, and its rewards are raised before the redraw.
 */
#include "windows/mail/MailUIWindow.h"

#include <algorithm>

#include "core/time/GameClock.h"
#include "core/ui/Rows.h"
#include "engine/base/Strings.h"
#include "windows/mail/MailItemUI.h"
#include "windows/mail/MailRewards.h"

namespace Tolva {

TOLVA_COMPONENT(MailUIWindow);

void MailUIWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, MailEvent::Close);
    GetAllBtn->SetOnClick(WhileAlive([this] { ClaimAll(); }));
    for (const Ref<MailItemUI>& row : ListItem) row->SetActive(false);
}

void MailUIWindow::Update() {
    // The tests run from left to right, so the list is searched only once the earliest expiry is
    // reached.
    if (nextExpiry_ && Global::GetCurUTCTime() >= *nextExpiry_ && DropExpired()) UpdateMailList();
}

bool MailUIWindow::DropExpired() {
    const DateTime now = Global::GetCurUTCTime();
    // A time that cannot be read never expires here: the server alone decides for such a mail.
    const auto live = std::ranges::stable_partition(CurDataList, [now](const MailData& mail) {
        const auto expiry = DateTime::TryParse(mail.eTime);
        return !expiry || now < *expiry;
    });
    // Here live holds the tail that failed the test, which is the expired mails. The partition is
    // stable, so both parts keep their order.
    if (live.empty()) return false;
    expired_.insert(expired_.end(), live.begin(), live.end());
    CurDataList.erase(live.begin(), live.end());
    return true;
}

void MailUIWindow::UpdateMailList() {
    DropExpired();
    // Worked out afresh, as the mail that set the old time may have left the list.
    nextExpiry_.reset();
    for (const MailData& mail : CurDataList) {
        const auto expiry = DateTime::TryParse(mail.eTime);
        if (expiry && (!nextExpiry_ || *expiry < *nextExpiry_)) nextExpiry_ = expiry;
    }
    const bool any = !CurDataList.empty();
    NoMailObj->SetActive(!any);
    ScrollBar->SetActive(any);
    ShowRows(ListItem, CurDataList.size());
    for (size_t i = 0; i < CurDataList.size(); ++i) {
        // A row's claim is passed on as this window's own event, with the mail id in the text
        // unchanged.
        ListItem[i]->ReportTo(
            *this, [this](const DPSelectedItemEventArgs& args) { Raise(MailEvent::Claim, {.Text = args.Text}); });
        ListItem[i]->InitData(CurDataList[i]);
    }
    MailGrid->Reposition();
    GetAllBtn->SetActive(any);
    GetAllGrayBtn->SetActive(!any);
}

void MailUIWindow::ClaimAll() {
    // An empty list raises nothing; mails 7 and 9 would raise "7,9".
    if (CurDataList.empty()) return;
    std::vector<std::string> ids;
    for (const MailData& mail : CurDataList) ids.push_back(std::to_string(mail.id));
    Raise(MailEvent::ClaimAll, {.Text = Join(ids, ",")});
}

void MailUIWindow::GetMailReward(const std::vector<int64_t>& mailList) {
    // The expired mails go back in before the reply is applied, or their ids would not be found.
    // Those the reply does not take are moved out again by DropExpired, either directly below or
    // through UpdateMailList.
    CurDataList.insert(CurDataList.end(), expired_.begin(), expired_.end());
    expired_.clear();
    const ClaimedMails claimed = TakeClaimedMails(mailList, CurDataList);
    // A refusal before anything was taken out changes nothing; after, what was taken out is still granted.
    if (claimed.failed && claimed.removed == 0) {
        DropExpired();
        return;
    }
    Raise(MailEvent::Claimed, {.Text = claimed.text});
    UpdateMailList();
}

}  // namespace Tolva
