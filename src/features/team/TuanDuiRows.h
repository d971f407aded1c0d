// The rows of the team event's two rankings: a player of the own guild, and a guild with the reward of its place.
#pragma once

#include "core/ui/UserControl.h"
#include "net/records/TeamRecords.h"

namespace Tolva {

// The medals of the first three places, and the place in plain figures after them.
class TuanDuiGuildPlayerItem : public UserControl {
public:
    void InitData(const TuanDuiPlayerData& data);

protected:
    void Draw(int rank, const std::string& name, int progress, const std::string& icon);

    Control<Label> NameLabel{this, "NameLabel"};
    Control<Label> ProgressLabel{this, "ProgressLabel"};
    Control<Sprite> IconSprite{this, "IconSprite"};
    Control<Node> OneObj{this, "OneObj"};
    Control<Node> TwoObj{this, "TwoObj"};
    Control<Node> ThreeObj{this, "ThreeObj"};
    Control<Node> OtherObj{this, "OtherObj"};
    Control<Label> OtherLabel{this, "OtherLabel"};
};

enum class TuanDuiGuildItemEvent { Reward = 0 };  // IDType: the row's place.

class TuanDuiGuildItem final : public TuanDuiGuildPlayerItem {
public:
    // `reward`: "goods id,count" for the first three places, empty for the others.
    void InitData(const TuanDuiData& data, std::string_view reward);

    int RankID = 0;

private:
    void InitializeComponent() override;

    Control<Node> RewardObj{this, "RewardObj"};
    Control<Button> RewardBtn{this, "RewardBtn"};
    Control<Sprite> RewardIcon{this, "RewardIcon"};
    Control<Label> RewardLabel{this, "RewardLabel"};
};

}  // namespace Tolva
