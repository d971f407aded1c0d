/*
 * Shows one daily mission as a row and passes its button taps on as events carrying the mission's
 * ID. InitializeComponent connects the buttons once, and InitData can then refill the row for
 * another mission, because the handlers read ID and reward_ when tapped. ShowRewardTip stands
 * apart from the row so that other views can use it.
 */
#include "features/daily/DailyMisItem.h"

#include "core/Super.h"
#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "data/events/EventTables.h"
#include "data/tables/Goods.h"
#include "engine/base/Strings.h"
#include "windows/dialogs/OnClickWindow.h"

namespace Tolva {
namespace {

constexpr int JumpText = 6271, ClaimText = 6272, DoneText = 6273;

}  // namespace

void ShowRewardTip(NodeRef anchor, std::string_view reward) {
    const std::vector<std::string> parts = Split(reward, ',');
    // A reward text of "12,3" means goods 12 with a count of 3. Missing or unreadable goods become
    // -1, and a failed lookup opens no tooltip.
    const int goodsId = parts.empty() ? -1 : TryParseInt(parts[0]).value_or(-1);
    const auto goods = Global::GetGoodsDataVO(goodsId);
    if (!goods) return;
    // A bundle is shown by its contents, so the count in the text is not passed on.
    if (goods->Type == GoodsType::Bundle) return Super::OpenOnClickWindow(anchor, OnClickKind::LeftBundle, goodsId, 0);
    const int count = parts.size() > 1 ? TryParseInt(parts[1]).value_or(0) : 0;
    Super::OpenOnClickWindow(anchor, OnClickKind::LeftGoods, goodsId, count);
}

TOLVA_COMPONENT(DailyMisItem);

void DailyMisItem::InitializeComponent() {
    GetBtn->SetOnClick(WhileAlive([this] { Raise(DailyMisItemEvent::Claim, {.IDType = ID}); }));
    JumpBtn->SetOnClick(WhileAlive([this] { Raise(DailyMisItemEvent::Jump, {.IDType = ID}); }));
    LeftGoodBtn->SetOnClick(WhileAlive([this] { ShowRewardTip(GoodSelectObj.Get(), reward_); }));
    Global::GetLanguagesStr(GetBtnLabel, ClaimText);
    Global::GetLanguagesStr(JumpBtnLabel, JumpText);
    Global::GetLanguagesStr(LuckBtnLabel, DoneText);
}

void DailyMisItem::InitData(const DailyMissionData& mission, int count, bool claimed) {
    ID = mission.ID;
    reward_ = mission.RewardPar;
    NameLabel->SetText(mission.Name);
    ProgressSliderLabel->SetText("[" + std::to_string(count) + "/" + std::to_string(mission.MissionTarget) + "]");
    const auto parts = Split(mission.RewardPar, ',');
    if (const auto goods = parts.empty() ? nullptr : Global::GetGoodsDataVO(TryParseInt(parts[0]).value_or(-1))) {
        Global::SetAtlas(GoodIcon, goods->PreviewAtlas, goods->Icon);
        const bool timed = goods->Type == GoodsType::Buff;
        // Goods of the Buff type show their icon without the count label.
        GoodLabel->SetActive(!timed);
        if (!timed && parts.size() > 1) GoodLabel->SetText(std::string(parts[1]));
    }
    const bool done = count >= mission.MissionTarget;
    // Exactly one of the three is visible: the claimed mark first, then the claim button once the
    // target is reached, otherwise the jump button.
    LuckBtn->SetActive(claimed);
    GetBtn->SetActive(!claimed && done);
    JumpBtn->SetActive(!claimed && !done);
    // A claimed mission shows a full bar whatever its counter says.
    if (claimed) return MissionProgressSlider->SetValue(1);
    // A target below 1 counts as 1 to avoid dividing by zero; 2 of 5 gives 0.4.
    const float target = static_cast<float>(std::max(mission.MissionTarget, 1));
    MissionProgressSlider->SetValue(count == 0 ? 0.f : static_cast<float>(count) / target);
}

}  // namespace Tolva
