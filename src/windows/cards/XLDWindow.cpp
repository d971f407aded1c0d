/*
 * Shows a card's points against its thresholds and gives each threshold a row with its reward.
 * InitWindow stores the card's id and RefreshWindow rebuilds everything from the table row and the
 * player's card, so it can be called again once either has changed. A claim only travels upwards,
 * from button to row to window to owner; nothing is granted here.
 */
#include "windows/cards/XLDWindow.h"

#include <algorithm>

#include "core/text/Languages.h"
#include "data/tables/Cards.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {
namespace {

constexpr int TitleText = 6158, DesText = 6159, LockedText = 6160, ClaimText = 6161, ClaimedText = 6162,
              CloseText = 6163;
constexpr std::string_view StepAtlas = "CardDetailAtlas/";

// Lists beside the thresholds may be shorter. A missing number reads as 0, so a missing reward
// shows "X0", and a missing text as empty.
template <class T>
T At(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T{};
}

}  // namespace

TOLVA_COMPONENT(XLDItem);
TOLVA_COMPONENT(XLDWindow);

void XLDItem::InitializeComponent() {
    GetBtn->SetOnClick(WhileAlive([this] { Raise(XLDItemEvent::Claim, {.IDType = Index, .GoodsID = CardID}); }));
    Global::GetLanguagesStr(LuckLabel, LockedText);
    Global::GetLanguagesStr(GetLabel, ClaimText);
    Global::GetLanguagesStr(EndLabel, ClaimedText);
}

void XLDWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, XLDEvent::Close);
    Global::GetLanguagesStr(CloseBtnLabel, CloseText);
    Global::GetLanguagesStr(TitleLabel, TitleText);
    Global::GetLanguagesStr(DesLabel, DesText);
}

// The id has to be stored first, because RefreshWindow takes the card from it.
void XLDWindow::InitWindow(int cardId) {
    ID = cardId;
    RefreshWindow();
}

void XLDWindow::RefreshWindow() {
    const auto row = Global::GetCardDataVO(ID);
    const auto card = Global::GetCurCardData(ID);
    if (!row || !card) return;
    const int points = card->Favorable;
    int target = row->MaxFavorable;
    // Finds the first threshold above the points, which is the nearest one only while the list
    // ascends. With 10, 30 and 60, 30 points aim at 60, and from 60 on the target stays
    // MaxFavorable.
    for (const int threshold : row->Favorable) {
        if (threshold > points) {
            target = threshold;
            break;
        }
    }
    SliderLabel->SetText(fmt::format("{}/{}", points, target));
    // A target of 0 shows a full bar and avoids dividing by zero.
    sliderXLD->SetValue(target == 0 ? 1.0f : static_cast<float>(points) / static_cast<float>(target));

    for (size_t i = 0; i < row->Favorable.size(); ++i) {
        // Rows are added as needed by cloning the first, so the layout must supply at least one.
        if (i >= XLDlists.size()) XLDlists.push_back(Clone(XLDlists.front(), xldGrid->GetNode()));
        XLDItem& item = *XLDlists[i];
        item.Index = static_cast<int>(i);
        item.CardID = ID;
        const std::string colour = At(row->Favbg, i);
        item.leftbg->SetSprite(std::string(StepAtlas) + colour + "-bg");
        item.leftIcon->SetSprite(std::string(StepAtlas) + colour + "-heart");
        item.GoldLabel->SetText("X" + std::to_string(At(row->FavReward, i)));
        item.LeftLabel->SetText(At(row->FavTxt, i));
        // All three states go off first, because a row used before may still show its old one.
        item.LuckObj->SetActive(false);
        item.GetObj->SetActive(false);
        item.EndObj->SetActive(false);
        item.ReportTo(*this, [this](const DPSelectedItemEventArgs& args) {
            Raise(XLDEvent::Claim, {.IDType = args.IDType, .GoodsID = args.GoodsID});
        });
        // Claims are recorded by step index, not by threshold. With thresholds 10, 30 and 60, 35
        // points and a claimed list of 0, the rows show claimed, to claim and locked.
        const bool claimed = std::ranges::find(card->FavRewardId, static_cast<int>(i)) != card->FavRewardId.end();
        if (points >= row->Favorable[i]) {
            (claimed ? item.EndObj : item.GetObj)->SetActive(true);
        } else {
            item.LuckObj->SetActive(true);
        }
    }
    xldGrid->Reposition();
}

}  // namespace Tolva
