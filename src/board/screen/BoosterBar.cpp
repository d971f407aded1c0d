/*
 * Carries a booster from the tap on its slot to its effect on the board. OnSlot answers an empty
 * slot with the BoosterWanted event and passes a stocked one to ShowMaskProp, which records the
 * choice in Flow.CurUserType. From there UseOn fires at a cell, while ConfirmReshuffle starts the
 * reshuffle; both pay through Spend first. Init has to run before the rest, because the handlers
 * work through board_.
 */
#include "board/screen/BoosterBar.h"

#include <algorithm>

#include "board/BoardEffects.h"
#include "board/BoardEvent.h"
#include "board/MatchManager.h"
#include "board/play/BoardSweep.h"
#include "board/play/HintPresenter.h"
#include "board/play/Reshuffler.h"
#include "board/screen/MatchScreen.h"
#include "core/GData.h"
#include "core/Global.h"
#include "core/audio/AudioSeWavManager.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"

namespace Tolva {
namespace {

const Color Enabled{1, 1, 1, 1};
const Color Disabled{0.65f, 0.65f, 0.65f, 1};

}  // namespace

TOLVA_COMPONENT(BoosterBar);

// Missing player data and goods that are not in the list both count as a stock of 0, so OnSlot
// treats them like a booster that has run out.
int64_t BoosterBar::Stock(int goodsId) {
    if (!Global::Data || !Global::Data->roleData) return 0;
    for (const GoodsData& goods : Global::Data->roleData->GetGoodsList()) {
        if (goods.GoodsID == goodsId) return goods.number;
    }
    return 0;
}

void BoosterBar::Init(MatchManager& board, const MatchSettings& level) {
    board_ = &board;
    const bool switches[] = {level.DisPropItem1, level.DisPropItem2, level.DisPropItem3, level.DisPropItem4};
    // Bounded by both the template's buttons and the four goods ids, so a template with more or
    // fewer buttons does not run past Goods or disabled_.
    for (size_t i = 0; i < PropItems.size() && i < std::size(Goods); ++i) {
        disabled_[i] = switches[i];
        PropLucks.at(i)->SetActive(!disabled_[i]);
        PropLocks.at(i)->SetActive(disabled_[i]);
        if (const Ref<Widget> face = PropItems[i]->GetComponent<Widget>())
            face->SetColor(disabled_[i] ? Disabled : Enabled);
        const int type = static_cast<int>(i);
        PropItems[i]->SetOnClick(WhileAlive([this, type] { OnSlot(type); }));
    }
    MaskBtn->SetOnClick(WhileAlive([this] { HidMaskProp(); }));
    MaskPropBoard->SetOnClick(WhileAlive([this] { HidMaskProp(); }));
    PropBoard->SetOnClick(WhileAlive([this] { ConfirmReshuffle(); }));
    Mask->SetActive(false);
    PropBtnObj->SetActive(false);
    Swap->SetActive(false);
    for (const Ref<Node>& picture : PropObj) picture->SetActive(false);
    PropDetailRoot->SetActive(false);
    for (size_t i = 0; i < PropDetailTexts.size() && i < std::size(Goods); ++i) {
        const RowPtr<GoodsDataVO> goods = Global::GetGoodsDataVO(Goods[i]);
        // The name stands in colour on the first line and the description below it. A slot without
        // a goods row keeps the text it had.
        if (goods) PropDetailTexts[i]->SetText(fmt::format("[d2541f]{}[-]\n{}", goods->Name, goods->Desc));
    }
    RefreshProp();
}

void BoosterBar::RefreshProp() {
    for (size_t i = 0; i < PropCounts.size() && i < std::size(Goods); ++i) {
        const int64_t stock = Stock(Goods[i]);
        // A stock of 3 reads "3"; an empty slot reads "+", since tapping it raises BoosterWanted.
        PropCounts[i]->SetText(stock > 0 ? std::to_string(stock) : "+");
    }
}

void BoosterBar::OnSlot(int type) {
    if (disabled_[type]) return;
    if (Stock(Goods[type]) <= 0) {
        board_->Raise(BoardEvent::BoosterWanted, {.GoodsID = Goods[type]});
        return;
    }
    ShowMaskProp(type);
}

void BoosterBar::ShowMaskProp(int type) {
    BoardFlow& flow = board_->Flow;
    // Refused on an unsteady board or a finished level, before anything is shown or recorded.
    if (flow.gameOver || flow.gameEnd || !board_->Sweep().CheckBoardSteady()) return;
    // The reshuffle needs no target cell, so it gets a confirm button; UseOn ignores that type.
    PropBtnObj->SetActive(type == BoosterSlot::Reshuffle);
    board_->Screen().HideMenuSide();
    Mask->SetActive(true);
    for (size_t i = 0; i < PropObj.size(); ++i) PropObj[i]->SetActive(static_cast<int>(i) == type);
    PropObj.at(type)->SetPosition(PropItems.at(type)->GetPosition());
    PropObj.at(type)->SetLocalScale(1);
    PropDetailRoot->SetActive(true);
    for (size_t i = 0; i < PropDetails.size(); ++i) PropDetails[i]->SetActive(static_cast<int>(i) == type);
    // Copies the slot's label as RefreshProp last wrote it, not a fresh count.
    PropDetailNums.at(type)->SetText(PropCounts.at(type)->GetText());
    Swap->SetActive(false);
    // Stays set while a booster is chosen; HidMaskProp clears it.
    board_->Hints().isNotShowAI = true;
    flow.CurUserType = type;
}

void BoosterBar::HidMaskProp() {
    // While isSwap is set nothing is closed, so a tap on the mask keeps both the panel and the
    // chosen type.
    if (board_->Flow.isSwap) return;
    for (const Ref<Node>& picture : PropObj) picture->SetActive(false);
    Mask->SetActive(false);
    PropDetailRoot->SetActive(false);
    PropBtnObj->SetActive(false);
    Swap->SetActive(false);
    board_->Flow.CurUserType = BoosterSlot::None;
    board_->Hints().isNotShowAI = false;
}

// Takes one item from the stock. Only a successful payment saves the role data and redraws the
// counts; on false the callers start no effect.
bool BoosterBar::Spend(int type) {
    if (!StorageManager::ToUseGoods(Goods[type], 1, false)) return false;
    StorageManager::SaveRoleData(true);
    RefreshProp();
    return true;
}

void BoosterBar::UseOn(Cell cell) {
    BoardFlow& flow = board_->Flow;
    const int type = flow.CurUserType;
    board_->Hints().Stop();
    flow.ResetBoard();
    // None and Reshuffle fall outside this range, so such a tap costs nothing. The check relies on
    // the three aimed boosters having consecutive slot numbers.
    if (type < BoosterSlot::Hammer || type > BoosterSlot::ColumnStrike) return;
    // Paid before the effect starts, so a failed payment just closes the mask.
    if (!Spend(type)) return HidMaskProp();
    switch (type) {
    case BoosterSlot::Hammer: BoardEffects::SwingHammer(*board_, cell); break;
    case BoosterSlot::RowMissile: BoardEffects::FireRowMissile(*board_, cell); break;
    default: BoardEffects::FireColumnStrike(*board_, cell); break;
    }
    HidMaskProp();
}

void BoosterBar::ConfirmReshuffle() {
    const BoardFlow& flow = board_->Flow;
    // A decided level or a stage switch would spend it for nothing.
    if (flow.gameOver || flow.gameEnd || flow.isNextChild || flow.isSwap) return;
    if (!Spend(BoosterSlot::Reshuffle)) return HidMaskProp();
    // On success the mask is left open here, unlike after a failed payment.
    board_->StartCoroutine(board_->Shuffler().StartSwap());
}

// Gives 0 when there is no "Idle" state to play; the Swap node is shown even then, and stays so
// until ShowMaskProp or HidMaskProp hides it.
float BoosterBar::PlayWhirlwind() {
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe("tornado_use");
    Swap->SetActive(true);
    PropBtnObj->SetActive(false);
    if (!SwapAni || !SwapAni->HasState("Idle")) return 0;
    SwapAni->Play("Idle");
    return SwapAni->GetClipLength("Idle");
}

}  // namespace Tolva
