#include "windows/mail/MailUIWindow.h"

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

void MailUIWindow::UpdateMailList() {
    const bool any = !CurDataList.empty();
    NoMailObj->SetActive(!any);
    ScrollBar->SetActive(any);
    ShowRows(ListItem, CurDataList.size());
    for (size_t i = 0; i < CurDataList.size(); ++i) {
        ListItem[i]->ReportTo(
            *this, [this](const DPSelectedItemEventArgs& args) { Raise(MailEvent::Claim, {.Text = args.Text}); });
        ListItem[i]->InitData(CurDataList[i]);
    }
    MailGrid->Reposition();
    GetAllBtn->SetActive(any);
    GetAllGrayBtn->SetActive(!any);
}

void MailUIWindow::ClaimAll() {
    if (CurDataList.empty()) return;
    std::vector<std::string> ids;
    for (const MailData& mail : CurDataList) ids.push_back(std::to_string(mail.id));
    Raise(MailEvent::ClaimAll, {.Text = Join(ids, ",")});
}

void MailUIWindow::GetMailReward(const std::vector<int64_t>& mailList) {
    const ClaimedMails claimed = TakeClaimedMails(mailList, CurDataList);
    // A refusal before anything was taken out changes nothing; after, what was taken out is still granted.
    if (claimed.failed && claimed.removed == 0) return;
    Raise(MailEvent::Claimed, {.Text = claimed.text});
    UpdateMailList();
}

}  // namespace Tolva
