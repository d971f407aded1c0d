// The prompt that refills stamina to its maximum for gold.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class ToBuyTiLiWindow final : public UserControl {
public:
    // Shows the stamina again.
    void RefreshWindow();

    // The time to the next point, written by the stamina timer.
    Control<Label> LastTimeLabel{this, "LastTimeLabel"};

private:
    void InitializeComponent() override;
    void OnBuy();

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> ToBuyBtn{this, "ToBuyBtn"};
    Control<Label> ToBuyBtnLabel{this, "ToBuyBtnLabel"};
    Control<Label> tiliLabel{this, "tiliLabel"};
};

}  // namespace Tolva
