/*
 * Shows a shop row's goods with the price of the wanted number, and raises Buy with that goods and
 * number. InitGood stores the row and the number that the buy button reads later, so until a row
 * is found a click on it does nothing.
 */
#include "windows/dialogs/TobuyGoodWindow.h"

#include "core/text/GoldText.h"
#include "core/text/Languages.h"
#include "data/player/RoleData.h"
#include "data/tables/Goods.h"
#include "windows/dialogs/NewGoodsIcon.h"

namespace Tolva {

TOLVA_COMPONENT(TobuyGoodWindow);

void TobuyGoodWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn1, BuyGoodEvent::Close);
    goldBtn->SetOnClick(WhileAlive([this] {
        if (sp) Raise(BuyGoodEvent::Buy, {.IDType = count, .GoodsID = sp->GoodsID});
    }));
    userGoldLabel->SetText(FormatGold(Player().Gold));
}

void TobuyGoodWindow::InitGood(int shopid, int number) {
    sp = Global::GetShopIdDataVO(shopid);
    if (!sp) return;
    count = number;
    const auto goods = Global::GetGoodsDataVO(sp->GoodsID);
    if (goods) {
        NewGoodsIcon::ShowIcon(GoodIcon, *goods);
        Global::GetLanguagesStr(GoodCount, goods->Name);
        Global::GetLanguagesStr(MainLabel, goods->Desc);
    }
    GoodValueLabel->SetNumber(number);
    // Multiplied in 64 bits: a price of 50000 times 50000 is 2500000000, more than a 32-bit int
    // holds.
    const int64_t total = static_cast<int64_t>(sp->BuyMoney) * number;
    // Gold equal to the price is enough. One of the two price labels is shown, the red one when
    // gold is short.
    const bool shortOfGold = Player().Gold < total;
    goldLabel->SetActive(!shortOfGold);
    redGoldLabel->SetActive(shortOfGold);
    (shortOfGold ? redGoldLabel : goldLabel)->SetText(FormatGold(total));
    goldlabel->SetText(FormatGold(Player().Gold));
}

}  // namespace Tolva
