// The mailbox: one row for each mail, claimed one by one or all at once. The controller fetches and claims; the
// window shows the list and takes out what a claim reply accepted.
#pragma once

#include <vector>

#include "core/ui/UserControl.h"
#include "data/records/MailData.h"

namespace Tolva {

class MailItemUI;

enum class MailEvent {
    Close = 0,
    Claim = 1,     // Text: the mail's id.
    ClaimAll = 2,  // Text: every listed mail's id, joined by ",".
    Claimed = 3,   // Text: the rewards of the mails taken out, as a reward text.
};

class MailUIWindow final : public UserControl {
public:
    void UpdateMailList();
    // Applies a claim reply: its ids in order, FailedClaim for a refusal.
    void GetMailReward(const std::vector<int64_t>& mailList);

    std::vector<MailData> CurDataList;

private:
    void InitializeComponent() override;
    void ClaimAll();

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> GetAllBtn{this, "GetAllBtn"};
    Control<Node> GetAllGrayBtn{this, "GetAllGrayBtn"};
    Control<Node> NoMailObj{this, "NoMailObj"};
    Control<Node> ScrollBar{this, "MailScrollBar"};
    Control<Grid> MailGrid{this, "MailGrid"};
    Controls<MailItemUI> ListItem{this, "ListItem"};
};

}  // namespace Tolva
