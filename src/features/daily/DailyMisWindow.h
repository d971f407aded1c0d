// Today's missions, claimed ones last, with two chests on a bar of missions claimed, a claim-all button and the time
// left until the day changes. The controller grants what is claimed.
#pragma once

#include <optional>
#include <vector>

#include "core/ui/UserControl.h"
#include "engine/base/DateTime.h"

namespace Tolva {

class DailyMisItem;

enum class DailyMisEvent {
    Close = 0,
    Help = 1,
    Claimed = 2,     // IDType: the mission or chest.
    Jump = 3,        // IDType: where the mission is done, a DailyMissionData::JumpUI.
    ClaimedAll = 4,  // Text: the claimed rewards, joined.
};

class DailyMisWindow final : public UserControl {
public:
    // Chests and rows from the record. On a new day the chest bar starts again from the new day's count.
    void RefreshWindow();
    void ClaimAll();
    // The missions of the rows, top to bottom.
    std::vector<int> ShownMissions() const;

private:
    void InitializeComponent() override;
    void Update() override;
    // The missions started again at midnight while the window showed the day before.
    bool ShowsPastDay() const;
    void OnRow(const DPSelectedItemEventArgs& args);
    void OnChest(int chest, const Node& anchor);
    void ShowChest(int chest, Label& target, Node& none, Node& claimed, Node& claimable);
    void ShowCountdown();
    float ClaimedShare() const;

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> HelpBtn{this, "HelpBtn"};
    Control<Button> OneGetBtn{this, "OneGetBtn"};
    Control<Label> OneGetLabelBtn{this, "OneGetLabelBtn"};
    Control<Label> TimeLabel{this, "TimeLabel"};
    Control<Grid> DailyMissGrid{this, "DailyMissGrid"};
    Controls<DailyMisItem> DailyMisItemLists{this, "DailyMisItemLists"};
    Control<Label> CollectTxtLabel{this, "CollectTxtLabel"};
    Control<Label> CollectValueLabel{this, "CollectValueLabel"};
    Control<ProgressBar> MissionCountSlider{this, "MissionCountSlider"};
    Control<Button> OneRewardBtn{this, "OneRewardBtn"};
    Control<Label> OneRewardLabel{this, "OneRewardLabel"};
    Control<Node> OneRewardSelect{this, "OneRewardSelect"};
    Control<Node> OneNoneObj{this, "OneNoneObj"}, OneLuckObj{this, "OneLuckObj"}, OneCanGetObj{this, "OneCanGetObj"};
    Control<Button> TwoRewardBtn{this, "TwoRewardBtn"};
    Control<Label> TwoRewardLabel{this, "TwoRewardLabel"};
    Control<Node> TwoRewardSelect{this, "TwoRewardSelect"};
    Control<Node> TwoNoneObj{this, "TwoNoneObj"}, TwoLuckObj{this, "TwoLuckObj"}, TwoCanGetObj{this, "TwoCanGetObj"};
    Control<Picture> dailyMissionTexture{this, "dailyMissionTexture"};

    float CurMissPro = 0;  // What the chest bar shows.
    float MaxPro = 0;      // Where it is heading.
    bool canTime = false;
    float _time = 0, protime = 0;
    std::optional<DateTime> shownDay_;
};

}  // namespace Tolva
