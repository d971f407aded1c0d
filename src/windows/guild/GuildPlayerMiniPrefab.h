// One member of a guild's page: place, head with its frame, name (red for the leader) and level.
#pragma once

#include "core/widgets/LoopScrollView.h"
#include "net/records/GuildRecords.h"

namespace Tolva {

class GuildPlayerMiniPrefab final : public LoopScrollViewItem {
public:
    // `index` is the place from 0.
    void SetData(int index, const std::any& data) override;

    PlayerMiniData playerData;

private:
    Control<Node> RankOneObj{this, "RankOneObj"};
    Control<Node> RankTwoObj{this, "RankTwoObj"};
    Control<Node> RankThreeObj{this, "RankThreeObj"};
    Control<Node> RankOtherObj{this, "RankOtherObj"};
    Control<Label> RankLabel{this, "RankLabel"};
    Control<Sprite> HeadIcon{this, "HeadIcon"};
    Control<Sprite> HeadFrameIcon{this, "HeadFrameIcon"};
    Control<Label> NameLabel{this, "NameLabel"};
    Control<Label> LevelLabel{this, "LevelLabel"};
    Control<Label> LevelTxt{this, "LevelTxt"};
};

}  // namespace Tolva
