// The home screen's card page, which also keeps the character that the main view shows.
#pragma once

#include "core/tables/RowPtr.h"
#include "data/tables/Cards.h"
#include "game/home/HomePage.h"

namespace Tolva {

class CardPage final : public HomePage {
public:
    void InitLive2D();
    // 0 is the partner.
    void SelectCardWindow(int cardId);
    // For the main view: goes back to the partner when another card is being viewed, and restarts the idle motion.
    void ShowPartner();
    // The character of `cd`, in the viewed card's form.
    void SwitchCardAnimal();

    RowPtr<CardDataVO> cd;  // The card whose character is shown.
    int CurCardid = 0;      // The card being viewed.
};

}  // namespace Tolva
