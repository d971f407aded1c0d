// The tooltip bubble beside a touched item: a text, what a bundle holds, or one goods with its count.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class CommonItem;

// What a tooltip shows, and on which side of its item. The bundle and single kinds pick the lower bubble of the
// same side when the item lies in the upper half of the screen.
namespace OnClickKind {
constexpr int LeftText = 0;     // id: a text id.
constexpr int RightText = 1;    //
constexpr int LeftBundle = 2;   // id: a bundle goods.
constexpr int RightBundle = 3;  //
constexpr int LeftGoods = 4;    // id: a goods, with its count.
constexpr int LeftDownBundle = 5;
constexpr int RightDownBundle = 6;
constexpr int LeftDownGoods = 7;
}  // namespace OnClickKind

class OnClickWindow final : public UserControl {
public:
    // Placed at its item first: the half of the screen decides between the upper and the lower bubbles.
    void InitWindow(int type, int id, int count);

private:
    // One of the four goods bubbles. Upper bubbles grow upward, right ones to the left.
    struct GoodsBubble {
        Ref<Node> obj;
        Ref<Sprite> bg, shadow;
        Ref<Grid> grid;
        std::vector<Ref<CommonItem>>* cells;
        bool up, right;
    };

    void InitializeComponent() override;
    void ShowText(bool right, int textId);
    void ShowBundle(GoodsBubble& bubble, int bundleId);
    void ShowSingle(GoodsBubble& bubble, int goodsId, int count);
    // The cell's icon and its count as the bubble writes it; false, with the cell hidden, when the goods is unknown.
    bool FillCell(CommonItem& cell, int goodsId, int count, bool bareCount);
    void SizeBubble(GoodsBubble& bubble, size_t cells);
    // Slides a bubble's body sideways onto the screen; `left` and `right` are its edges in the window.
    void KeepOnScreen(Node& body, float left, float right);
    bool InUpperHalf() const { return GetNode().GetPosition().y >= 0; }

    Control<Button> MaskBtn{this, "MaskBtn"};
    Control<Node> LeftUpObj{this, "LeftUpObj"}, LeftDownObj{this, "LeftDownObj"};
    Control<Node> RightUpObj{this, "RightUpObj"}, RightDownObj{this, "RightDownObj"};
    Control<Label> LeftUpLabel{this, "LeftUpLabel"}, LeftDownLabel{this, "LeftDownLabel"};
    Control<Label> RightUpLabel{this, "RightUpLabel"}, RightDownLabel{this, "RightDownLabel"};

    Control<Node> LeftUpGoodObj{this, "LeftUpGoodObj"}, RightUpGoodObj{this, "RightUpGoodObj"};
    Control<Node> LeftDownGoodObj{this, "LeftDownGoodObj"}, RightDownGoodObj{this, "RightDownGoodObj"};
    Control<Sprite> LeftUpGoodBg{this, "LeftUpGoodBg"}, RightUpGoodBg{this, "RightUpGoodBg"};
    Control<Sprite> LeftDownGoodBg{this, "LeftDownGoodBg"}, RightDownGoodBg{this, "RightDownGoodBg"};
    Control<Sprite> LeftUpGoodShadow{this, "LeftUpGoodShadow"}, RightUpGoodShadow{this, "RightUpGoodShadow"};
    Control<Sprite> LeftDownGoodShadow{this, "LeftDownGoodShadow"}, RightDownGoodShadow{this, "RightDownGoodShadow"};
    Control<Grid> LeftUpGoodObjGrid{this, "LeftUpGoodObjGrid"}, RightUpGoodObjGrid{this, "RightUpGoodObjGrid"};
    Control<Grid> LeftDownGoodObjGrid{this, "LeftDownGoodObjGrid"}, RightDownGoodObjGrid{this, "RightDownGoodObjGrid"};
    Controls<CommonItem> LeftUpGoodObjLists{this, "LeftUpGoodObjLists"},
        RightUpGoodObjLists{this, "RightUpGoodObjLists"};
    Controls<CommonItem> LeftDownGoodObjLists{this, "LeftDownGoodObjLists"},
        RightDownGoodObjLists{this, "RightDownGoodObjLists"};

    GoodsBubble leftUp_, rightUp_, leftDown_, rightDown_;
};

}  // namespace Tolva
