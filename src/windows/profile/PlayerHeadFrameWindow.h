// Choosing the head icon among the owned ones; the icons not yet owned show locked, with how to get them.
#pragma once

#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

class HeadFrameItem;

enum class HeadFrameEvent { Chosen = 0, Locked = 1 };

class PlayerHeadFrameWindow final : public UserControl {
public:
    // Builds the cells: the icon in use first, then the other owned ones, then the locked ones, each in table order.
    void InitWindow();

    int HeadId = 0;
    std::string SelectHeadicon;

private:
    void InitializeComponent() override;
    void OnCellEvent(HeadFrameItem& cell, const DPSelectedItemEventArgs& args);
    void ShowPreview();
    void Choose();

    Control<Sprite> HaedIcon{this, "HaedIcon"};
    Control<Label> HaedName{this, "HaedName"};
    Control<Label> HaedDetai{this, "HaedDetai"};
    Control<Grid> HeadGrid{this, "HeadGrid"};
    Controls<HeadFrameItem> HeadFrameItemLists{this, "HeadFrameItemLists"};
    Control<Button> SelectBtn{this, "SelectBtn"};
};

}  // namespace Tolva
