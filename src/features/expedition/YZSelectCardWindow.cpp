/*
 * Lists the cards as cells and keeps one of them selected until it is confirmed. A cell reports
 * its CardID to OnCell, which moves SelectCard and the highlight if the card may go; the OK button
 * then raises Confirm with whatever SelectCard holds. Whether a card is owned or is the partner is
 * looked up in the player's card list each time, not stored in the cells.
 */
#include "features/expedition/YZSelectCardWindow.h"

#include <algorithm>

#include "core/Super.h"
#include "core/ui/Pictures.h"
#include "core/ui/Rows.h"
#include "data/player/RoleData.h"
#include "data/tables/Cards.h"

namespace Tolva {
namespace {

constexpr int PartnerTip = 6251;

// The pointer leads into a static list that the next call refills, so use it at once and never
// keep it across another Owned or IsPartner call.
const CardData* Owned(int cardid) {
    static std::vector<CardData> cards;
    cards = Player().GetCardList();
    const auto card = std::ranges::find(cards, cardid, &CardData::ID);
    return card == cards.end() ? nullptr : &*card;
}

bool IsPartner(int cardid) {
    const CardData* card = Owned(cardid);
    return card && card->Using == 1;
}

}  // namespace

TOLVA_COMPONENT(YZCardCommonItem);
TOLVA_COMPONENT(YZSelectCardWindow);

void YZCardCommonItem::InitializeComponent() {
    CellBtn->SetOnClick(WhileAlive([this] { Raise(YZCardEvent::Chosen, {.IDType = CardID}); }));
}

void YZSelectCardWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, YZSelectCardEvent::Close);
    OkBtn->SetOnClick(WhileAlive([this] { Raise(YZSelectCardEvent::Confirm, {.IDType = SelectCard}); }));
    Global::GetTexture2D(TongXingTexture, "icon-tx", "Language/Texture/");
}

void YZSelectCardWindow::InitWindow(int selectcard) {
    SelectCard = selectcard;
    auto cards = Global::GetAllCardDataList();
    // The order of the two sorts matters: the later one weighs more, and being stable it keeps the
    // earlier order among equals. With A locked, B the partner and C owned, the first gives B, C,
    // A and the second C, A, B.
    std::ranges::stable_sort(cards, std::less{}, [](const auto& card) { return Owned(card->ID) == nullptr; });
    std::ranges::stable_sort(cards, std::less{}, [](const auto& card) { return IsPartner(card->ID); });
    ShowRows(SelectCardSprite, cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        YZCardCommonItem& cell = *SelectCardSprite[i];
        const bool owned = Owned(cards[i]->ID) != nullptr;
        cell.LuckObj->SetActive(!owned);
        cell.Icon->SetSpriteName(owned ? cards[i]->CardHead : cards[i]->CardHead + "_gray");
        cell.TongXing->SetActive(owned && IsPartner(cards[i]->ID));
        cell.CardID = cards[i]->ID;
        cell.SelectObj->SetActive(cell.CardID == SelectCard);
        cell.ReportTo(*this, [this](const DPSelectedItemEventArgs& args) { OnCell(args.IDType); });
    }
    CardGrid->Reposition();
}

void YZSelectCardWindow::OnCell(int cardid) {
    // A tap on a locked card does nothing, one on the partner only shows a tip; in both cases the
    // earlier choice stands.
    if (!Owned(cardid)) return;
    if (IsPartner(cardid)) return Super::ShowTips(PartnerTip);
    SelectCard = cardid;
    for (const auto& cell : SelectCardSprite) cell->SelectObj->SetActive(cell->CardID == cardid);
}

std::vector<int> YZSelectCardWindow::ShownCards() const {
    std::vector<int> shown;
    for (const auto& cell : SelectCardSprite) {
        // Cells that are switched off are left out, as they may still carry a CardID.
        if (cell->IsActiveSelf()) shown.push_back(cell->CardID);
    }
    return shown;
}

}  // namespace Tolva
