// The log of an episode: who said what, in the order it was shown, as it was when the log opened.
#pragma once

#include <vector>

#include "core/ui/UserControl.h"
#include "data/tables/CardStoryData.h"

namespace Tolva {

class CommonItem;
class Grid;

class StoryHistoryLogWindow final : public UserControl {
public:
    void InitWindow(const std::vector<CardStoryData>& lists);

private:
    static constexpr float RowX = -79;

    void InitializeComponent() override;

    Control<Label> TitleLabel{this, "TitleLabel"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Label> CloseBtnLabel{this, "CloseBtnLabel"};
    Control<Grid> uitable{this, "uitable"};
    Controls<CommonItem> CommItemLists{this, "CommItemLists"};
};

}  // namespace Tolva
