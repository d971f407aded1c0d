// One daily mission: its name, reward, counter against target, and a claim or jump button or the claimed mark.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

struct DailyMissionData;

// Raised to the window with IDType = the mission id.
enum class DailyMisItemEvent { Claim = 0, Jump = 1 };

class DailyMisItem final : public UserControl {
public:
    // `count`: the counter of the mission's kind, shown as it is even above the target.
    void InitData(const DailyMissionData& mission, int count, bool claimed);

    int ID = 0;

private:
    void InitializeComponent() override;

    Control<Label> NameLabel{this, "NameLabel"};
    Control<Sprite> GoodIcon{this, "GoodIcon"};
    Control<Label> GoodLabel{this, "GoodLabel"};
    Control<ProgressBar> MissionProgressSlider{this, "MissionProgressSlider"};
    Control<Label> ProgressSliderLabel{this, "ProgressSliderLabel"};
    Control<Button> GetBtn{this, "GetBtn"};
    Control<Label> GetBtnLabel{this, "GetBtnLabel"};
    Control<Button> JumpBtn{this, "JumpBtn"};
    Control<Label> JumpBtnLabel{this, "JumpBtnLabel"};
    Control<Node> LuckBtn{this, "LuckBtn"};
    Control<Label> LuckBtnLabel{this, "LuckBtnLabel"};
};

}  // namespace Tolva
