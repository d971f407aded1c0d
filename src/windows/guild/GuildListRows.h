// The rows of the home's guild lists and rankings: a guild to look at, a ranked player, a ranked guild.
#pragma once

#include <any>

#include "core/widgets/LoopScrollView.h"
#include "net/records/GuildRecords.h"
#include "net/records/HostRecords.h"

namespace Tolva {

// IDType: the guild. Player rows raise nothing.
enum class GuildRowEvent { View = 0 };

// The place marks that both rankings share.
class RankBadges {
public:
    explicit RankBadges(Component* row);
    // `beyond` reads the place after the last ranked one as "1000+".
    void Show(int rank, bool beyond);

private:
    Control<Label> RankID;
    Control<Node> RankOneObj, RankTwoObj, RankThreeObj, RankOtherObj;
};

// A guild of the random list or of a search, with a button to its page.
class TeamMiniPrefab final : public LoopScrollViewItem {
public:
    void SetData(int index, const std::any& data) override;

    GuildMiniData Data;

private:
    void InitializeComponent() override;

    Control<Sprite> TeamIcon{this, "TeamIcon"};
    Control<Label> TeamNameLabel{this, "TeamNameLabel"};
    Control<Label> TeamMemberLabel{this, "TeamMemberLabel"};
    Control<Label> TeamMemberTxt{this, "TeamMemberTxt"};
    Control<Button> TeamWatchBtn{this, "TeamWatchBtn"};
    Control<Label> TeamWatchLabel{this, "TeamWatchLabel"};
};

class RankPlayerMiniPrefab final : public LoopScrollViewItem {
public:
    void SetData(int index, const std::any& data) override;

    RankPlayerMiniData Data;

private:
    Control<Label> PlayerName{this, "PlayerName"};
    Control<Label> PlayerDetail{this, "PlayerDetail"};
    Control<Label> PlayerLevel{this, "PlayerLevel"};
    Control<Label> ui_LevelTxt{this, "ui_LevelTxt"};
    Control<Sprite> HeadIcon{this, "HeadIcon"};
    RankBadges badges_{this};
};

class RankGuildMiniPrefab final : public LoopScrollViewItem {
public:
    void SetData(int index, const std::any& data) override;

    RankGuildMiniData Data;

private:
    Control<Label> GuildName{this, "GuildName"};
    Control<Label> GuildLevel{this, "GuildLevel"};
    Control<Label> MemberLevel{this, "MemberLevel"};
    Control<Button> OnClickBtn{this, "OnClickBtn"};
    Control<Label> ui_LevelTxt{this, "ui_LevelTxt"};
    Control<Label> ui_MemberTxt{this, "ui_MemberTxt"};
    Control<Sprite> HeadIcon{this, "HeadIcon"};
    RankBadges badges_{this};
};

}  // namespace Tolva
