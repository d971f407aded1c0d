/*
 * Fills the rows of both rankings from their records. A guild row draws the part it shares with a
 * player row through the inherited Draw, then adds its reward. A row can be filled again for
 * another place, so Draw sets each of the four place nodes on or off instead of only switching one
 * on.
 */
#include "features/team/TuanDuiRows.h"

#include "core/ui/Pictures.h"
#include "data/tables/Goods.h"
#include "data/tables/Rewards.h"

namespace Tolva {

TOLVA_COMPONENT(TuanDuiGuildPlayerItem);
TOLVA_COMPONENT(TuanDuiGuildItem);

void TuanDuiGuildPlayerItem::Draw(int rank, const std::string& name, int progress, const std::string& icon) {
    NameLabel->SetText(name);
    ProgressLabel->SetNumber(progress);
    IconSprite->SetSpriteName(icon);
    OneObj->SetActive(rank == 1);
    TwoObj->SetActive(rank == 2);
    ThreeObj->SetActive(rank == 3);
    const bool other = rank < 1 || rank > 3;
    OtherObj->SetActive(other);
    if (other) OtherLabel->SetNumber(rank);
}

void TuanDuiGuildPlayerItem::InitData(const TuanDuiPlayerData& data) {
    Draw(data.RankID, data.Name, data.Progress, data.Icon);
}

void TuanDuiGuildItem::InitializeComponent() {
    // RankID is read at the click, not when the handler is set, so the button reports the place
    // given by the latest InitData.
    RewardBtn->SetOnClick(WhileAlive([this] { Raise(TuanDuiGuildItemEvent::Reward, {.IDType = RankID}); }));
}

void TuanDuiGuildItem::InitData(const TuanDuiData& data, std::string_view reward) {
    RankID = data.RankID;
    Draw(data.RankID, data.Name, data.Progress, data.Icon);
    const ShownReward shown = ReadShownReward(reward);
    RewardObj->SetActive(shown.goods != nullptr);
    if (!shown.goods) return;
    Global::SetAtlas(RewardIcon, shown.goods->PreviewAtlas, shown.goods->Icon);
    RewardLabel->SetText(shown.count);
}

}  // namespace Tolva
