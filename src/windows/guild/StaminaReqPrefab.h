// A plainer row of a stamina ask: the asker, the helps so far against the most it can take, and one button.
#pragma once

#include "core/ui/UserControl.h"
#include "net/records/GuildRecords.h"

namespace Tolva {

enum class StaminaReqEvent { Help = 1, Collect = 2 };  // IDType: the ask.

class StaminaReqPrefab final : public UserControl {
public:
    void InitData(const GuildStaminaMsgData& message);

    GuildStaminaMsgData Data;

private:
    void InitializeComponent() override;

    Control<Label> NameLabel{this, "NameLabel"};
    Control<Label> CountLabel{this, "CountLabel"};
    Control<ProgressBar> CountBar{this, "CountBar"};
    Control<Button> HelpBtn{this, "HelpBtn"};
    Control<Button> GetBtn{this, "GetBtn"};
};

}  // namespace Tolva
