/*
 * Draws one level of the pass with its two rewards, the first track on the left and the second on
 * the right. InitData keeps the record in Data, and a tap on either side raises an event with that
 * record, leaving the claim itself to the window. The level number is not set here: the window
 * writes LevelLabel.
 */
#include "features/pass/ZhanLingItem.h"

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "data/events/EventTables.h"
#include "data/tables/Goods.h"
#include "data/tables/Rewards.h"
#include "engine/anim/Animator.h"

namespace Tolva {
namespace {

constexpr int ClaimText = 6262;
constexpr std::string_view ReachedBg = "orange", NotReachedBg = "blue";
constexpr Vec2 BuffTimePosition{-25, -120};

// Only the mark of `state` shows; an unknown state leaves the marks as they were.
void ShowState(int state, Node& notReached, Node& claimable, Node& claimed) {
    // Relies on NotReached being the lowest state and Claimed the highest.
    if (state < PassReward::NotReached || state > PassReward::Claimed) return;
    notReached.SetActive(state == PassReward::NotReached);
    claimable.SetActive(state == PassReward::Claimable);
    claimed.SetActive(state == PassReward::Claimed);
}

}  // namespace

TOLVA_COMPONENT(ZhanLingItem);

void ZhanLingItem::InitializeComponent() {
    LeftOnClickBtn->SetOnClick(WhileAlive([this] { Raise(ZhanLingItemEvent::First, {.obj = Data}); }));
    RightOnClickBtn->SetOnClick(WhileAlive([this] { Raise(ZhanLingItemEvent::Second, {.obj = Data}); }));
    Global::GetLanguagesStr(LeftOnClickBtnLabel, ClaimText);
    Global::GetLanguagesStr(RightOnClickBtnLabel, ClaimText);
}

void ZhanLingItem::InitData(const ZhanLingItemData& data, const BattlePassData& row, int reachedLevel) {
    // The level just reached counts: at level 5 the row with ID 5 is lit and the one with ID 6 is
    // not.
    const bool reached = reachedLevel >= data.ID;
    LevelGetBg->SetSpriteName(reached ? ReachedBg : NotReachedBg);
    LevelGetObj->SetActive(reached);
    Data = data;

    const ShownReward first = ReadShownReward(row.SimpleReward);
    // A reward without a goods row leaves the icon and number as they are.
    if (first.goods) {
        Global::SetAtlas(LeftGoodIcon, first.goods->PreviewAtlas, first.goods->Icon);
        // For a buff the text is a duration made by LastTimeGoods, not a count, and sits at its
        // own position.
        if (first.goods->Type == GoodsType::Buff) {
            LeftGoodNum->SetLocalPosition(BuffTimePosition);
            Global::LastTimeGoods(first.count, LeftGoodNum);
        } else {
            LeftGoodNum->SetText(first.count);
        }
    }
    // The mark follows the state in the record, not `reached`, which only colours the level.
    ShowState(data.comtype, *LeftLuckObj, *LeftOnClickObj, *LeftFinishObj);

    const ShownReward second = ReadShownReward(row.VipReward);
    if (second.goods) {
        Global::SetAtlas(RightGoodIcon, second.goods->PreviewAtlas, second.goods->Icon);
        const bool timed = second.goods->Type == GoodsType::Buff;
        // This side shows no duration: for a buff the number is hidden, and it is switched on
        // again for other goods.
        RightGoodNum->SetActive(!timed);
        if (!timed) RightGoodNum->SetText(second.count);
    }
    ShowState(data.viptype, *RightLuckObj, *RightOnClickObj, *RightFinishObj);
}

void ZhanLingItem::PlayCreate() {
    // The animator is optional, so a row without one simply appears.
    if (animator) animator->Play("Create");
}

}  // namespace Tolva
