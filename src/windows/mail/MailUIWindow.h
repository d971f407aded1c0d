// The mailbox: one row for each mail, claimed one by one or all at once. The controller fetches and claims; the
// window shows the list, takes out what a claim reply accepted, and lets go of a mail once it has expired, since the
// server no longer grants it.
#pragma once

#include <optional>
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
    void Update() override;
    void ClaimAll();
    // Moves the mails whose expiry has come out of the list; gives whether any went.
    bool DropExpired();

    // Expired mails are kept out of sight: a claim sent before they expired may still be accepted by the server,
    // and what it accepts is granted.
    std::vector<MailData> expired_;
    // The earliest expiry of a listed mail; nothing when no listed mail has a readable one.
    std::optional<DateTime> nextExpiry_;

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> GetAllBtn{this, "GetAllBtn"};
    Control<Node> GetAllGrayBtn{this, "GetAllGrayBtn"};
    Control<Node> NoMailObj{this, "NoMailObj"};
    Control<Node> ScrollBar{this, "MailScrollBar"};
    Control<Grid> MailGrid{this, "MailGrid"};
    Controls<MailItemUI> ListItem{this, "ListItem"};
};

}  // namespace Tolva
