// The team event: the own guild's progress, three milestone rewards, and two rankings (the guild's players and the
// guilds), each with the own row pinned while it is scrolled out of sight. The controller decides every claim.
#pragma once

#include <optional>
#include <vector>

#include "core/ui/UserControl.h"
#include "net/records/TeamRecords.h"

namespace Tolva {

class TuanDuiGuildItem;
class TuanDuiGuildPlayerItem;

enum class TuanDuiEvent {
    Close = 0,
    Help = 1,
    NeedGuildRanking = 2,
    ClaimMilestone = 3,      // IDType: the milestone, from 1.
    ClaimGuildReward = 4,    // IDType: the guild's place.
    MilestoneClaimed = 5,    // IDType: the milestone's goods.
    GuildRewardClaimed = 6,  // Text: "goods id,count".
};

class TuanDuiWindow final : public UserControl {
public:
    static constexpr int Milestones = 3;

    void InitWindow(const TuanDuiActData& data);
    void SelectGuildWindow(const TuanDuiActTeamListData& data);
    void GetPlayerReward(int index);
    void GetGuildReward(int index);

    // What has been claimed so far.
    const std::vector<int>& PlayerClaims() const { return _TuanDuiActData.GetAwardList; }
    std::vector<int> GuildClaims() const;

private:
    void InitializeComponent() override;
    void Update() override;
    void ShowTabs(bool players);
    void ShowPlayerTab();
    void ShowGuildTab();
    void RefreshItem();
    void OnMilestone(int k);

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> HelpBtn{this, "HelpBtn"};
    Control<Sprite> GuildIcon{this, "GuildIcon"};
    Control<Label> GuildLabel{this, "GuildLabel"};
    Control<ProgressBar> ActvitySlider{this, "ActvitySlider"};
    Control<Label> ActivityProgress{this, "ActivityProgress"};
    Control<Picture> bgTexture{this, "bgTexture"};
    Control<Button> OneRewardBtn{this, "OneRewardBtn"}, TwoRewardBtn{this, "TwoRewardBtn"},
        ThreeRewardBtn{this, "ThreeRewardBtn"};
    Control<Sprite> OneRewardIcon{this, "OneRewardIcon"}, TwoRewardIcon{this, "TwoRewardIcon"},
        ThreeRewardIcon{this, "ThreeRewardIcon"};
    Control<Label> OneRewardLabel{this, "OneRewardLabel"}, TwoRewardLabel{this, "TwoRewardLabel"},
        ThreeRewardLabel{this, "ThreeRewardLabel"};
    Control<Node> OneRewardSelect{this, "OneRewardSelect"}, TwoRewardSelect{this, "TwoRewardSelect"},
        ThreeRewardSelect{this, "ThreeRewardSelect"};
    int rewardIds_[Milestones] = {};  // The milestones' goods.
    Control<Button> GuildPlayeBtn{this, "GuildPlayeBtn"};
    Control<Button> GuildBtn{this, "GuildBtn"};

    Control<Node> GuildPlayerObj{this, "GuildPlayerObj"};
    Control<Node> MyGuildPlayerObj{this, "MyGuildPlayerObj"};
    Control<Grid> GuildPlayerGrid{this, "GuildPlayerGrid"};
    Controls<TuanDuiGuildPlayerItem> guildPlayerLists{this, "guildPlayerLists"};
    Control<TuanDuiGuildPlayerItem> MyTuanDuiItem{this, "MyTuanDuiItem"};
    Ref<TuanDuiGuildPlayerItem> ListMyTuanDuiItem;
    bool isGuildPlayerBool = false;

    Control<Node> GuildObj{this, "GuildObj"};
    Control<Node> MyGuildObj{this, "MyGuildObj"};
    Control<Grid> GuildGrid{this, "GuildGrid"};
    Controls<TuanDuiGuildItem> guildLists{this, "guildLists"};
    Control<TuanDuiGuildItem> MyTuanDuiItem1{this, "MyTuanDuiItem1"};
    Ref<TuanDuiGuildItem> ListMyTuanDuiItem1;
    bool isGuildBool = false;

    TuanDuiActData _TuanDuiActData;
    std::optional<TuanDuiActTeamListData> _TuanDuiActTeamListData;
    std::string guildRewards_[Milestones];  // "goods id,count" of places 1 to 3.
};

}  // namespace Tolva
