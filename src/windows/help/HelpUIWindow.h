// A small picture book of how something works: one help row, a page for each picture, leafed with two arrows.
#pragma once

#include <string>
#include <vector>

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Help.h"

namespace Tolva {

class HelpUIWindow final : public UserControl {
public:
    void InitHelpWindow(int id);
    void NextPage();
    void LastPage();

    int index = 0;

private:
    void InitializeComponent() override;
    void CheckPointObj();
    void ShowPage();

    Control<Picture> mainTexture{this, "mainTexture"};
    Control<Label> DesLabel{this, "DesLabel"};
    Control<Button> LeftBtn{this, "LeftBtn"};
    Control<Sprite> LeftIcon{this, "LeftIcon"};
    Control<Button> RightBtn{this, "RightBtn"};
    Control<Sprite> RightIcon{this, "RightIcon"};
    Control<Button> NextBtn{this, "NextBtn"};
    Control<Node> PointObj{this, "PointObj"};
    Control<Grid> PointGrid{this, "PointGrid"};
    Controls<Sprite> PointsLists{this, "PointsLists"};

    RowPtr<HelpData> CurData;
    std::vector<std::string> picts, des;
};

}  // namespace Tolva
