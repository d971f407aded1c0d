// One mail of the mail window: its title, body, age, expiry and first reward, with a claim button.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/records/MailData.h"
#include "data/tables/Goods.h"

namespace Tolva {

// Text: the mail's id.
enum class MailItemEvent { Claim = 0 };

class MailItemUI final : public UserControl {
public:
    // Sets every part, since rows are reused by position.
    void InitData(const MailData& mail);

    MailData Data;
    RowPtr<GoodsDataVO> Gd;  // Of the first reward; empty when there is none or it is unknown.

private:
    void InitializeComponent() override;

    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Label> ContextLabel{this, "ContextLabel"};
    Control<Label> SendTimeLabel{this, "SendTimeLabel"};
    Control<Label> EndDaysLabel{this, "EndDaysLabel"};
    Control<Label> EndTimeLabel{this, "EndTimeLabel"};
    Control<Sprite> RewardIcon{this, "RewardIcon"};
    Control<Label> RewardCount{this, "RewardCount"};
    Control<Button> GetBtn{this, "GetBtn"};
};

}  // namespace Tolva
