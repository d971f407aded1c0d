// One daily mission: its name, reward, counter against target, and a claim or jump button or the claimed mark.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/UserControl.h"

namespace Tolva {

struct DailyMissionData;

// Raised to the window with IDType = the mission id.
enum class DailyMisItemEvent { Claim = 0, Jump = 1 };

// The tooltip of a reward text's first goods at `anchor`: what a chest holds, or the goods with its count.
void ShowRewardTip(NodeRef anchor, std::string_view reward);

class DailyMisItem final : public UserControl {
public:
    // `count`: the counter of the mission's kind, shown as it is even above the target.
    void InitData(const DailyMissionData& mission, int count, bool claimed);

    int ID = 0;

private:
    void InitializeComponent() override;

    std::string reward_;

    Control<Label> NameLabel{this, "NameLabel"};
    Control<Sprite> GoodIcon{this, "GoodIcon"};
    Control<Label> GoodLabel{this, "GoodLabel"};
    Control<Button> LeftGoodBtn{this, "LeftGoodBtn"};
    Control<Node> GoodSelectObj{this, "GoodSelectObj"};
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
