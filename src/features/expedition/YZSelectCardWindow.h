// Chooses the card that goes on an expedition: the owned cards first, then the locked ones, the partner last. The
// partner and locked cards cannot be chosen.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

// Raised by a cell with IDType = its card.
enum class YZCardEvent { Chosen = 0 };

enum class YZSelectCardEvent { Close = 0, Confirm = 1 };  // Confirm: IDType = the card, 0 for none.

class YZCardCommonItem final : public UserControl {
public:
    int CardID = 0;
    Control<Sprite> Icon{this, "Icon"};
    Control<Node> SelectObj{this, "SelectObj"};
    Control<Node> LuckObj{this, "LuckObj"};
    Control<Node> TongXing{this, "TongXing"};

private:
    void InitializeComponent() override;

    Control<Button> CellBtn{this, "CellBtn"};
};

class YZSelectCardWindow final : public UserControl {
public:
    void InitWindow(int selectcard);

    int SelectCard = 0;
    std::vector<int> ShownCards() const;

private:
    void InitializeComponent() override;
    void OnCell(int cardid);

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> OkBtn{this, "OkBtn"};
    Control<Grid> CardGrid{this, "CardGrid"};
    Control<Picture> TongXingTexture{this, "TongXingTexture"};  // In the first cell, which the others copy.
    Controls<YZCardCommonItem> SelectCardSprite{this, "SelectCardSprite"};
};

}  // namespace Tolva
