// A card's trust: its points against the next threshold, and one row per threshold, locked, to claim or claimed.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class Grid;
class ProgressBar;

// A row raises Claim to its window, which raises Claim to its owner; both carry IDType = step, GoodsID = card.
enum class XLDItemEvent { Claim = 0 };
enum class XLDEvent { Close = 0, Claim = 1 };

class XLDItem final : public UserControl {
public:
    int Index = 0;
    int CardID = 0;
    Control<Sprite> leftbg{this, "leftbg"};
    Control<Sprite> leftIcon{this, "leftIcon"};
    Control<Label> LeftLabel{this, "LeftLabel"};
    Control<Label> GoldLabel{this, "GoldLabel"};
    Control<Node> LuckObj{this, "LuckObj"};
    Control<Node> GetObj{this, "GetObj"};
    Control<Node> EndObj{this, "EndObj"};

private:
    void InitializeComponent() override;

    Control<Button> GetBtn{this, "GetBtn"};
    Control<Label> LuckLabel{this, "LuckLabel"};
    Control<Label> GetLabel{this, "GetLabel"};
    Control<Label> EndLabel{this, "EndLabel"};
};

class XLDWindow final : public UserControl {
public:
    void InitWindow(int cardId);
    void RefreshWindow();

    int ID = 0;
    Controls<XLDItem> XLDlists{this, "XLDlists"};

private:
    void InitializeComponent() override;

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Label> CloseBtnLabel{this, "CloseBtnLabel"};
    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Label> DesLabel{this, "DesLabel"};
    Control<ProgressBar> sliderXLD{this, "sliderXLD"};
    Control<Label> SliderLabel{this, "SliderLabel"};
    Control<Grid> xldGrid{this, "xldGrid"};
};

}  // namespace Tolva
