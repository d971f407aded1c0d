/*
 * Shows one of several bubbles around the window's position and keeps it within the screen's
 * width. InitWindow picks the bubble from the kind and, for most kinds, the half of the screen,
 * then hands over to the text, bundle or single path. The two goods paths fill cells through
 * FillCell and let SizeBubble stretch the bubble to their number; the text path has a fixed size.
 * Both ways end in KeepOnScreen, which needs the window to stand at its item already.
 */
#include "windows/dialogs/OnClickWindow.h"

#include <fmt/format.h>

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "core/widgets/CommonItem.h"
#include "data/tables/Goods.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/UIRoot.h"

namespace Tolva {
namespace {

// A bundle bubble is one cell wide and grows by a cell for each of its first three; beyond that it holds rows of three.
constexpr float CellWidth = 125, RowHeight = 100;
constexpr size_t RowLength = 3;
constexpr float ScreenMargin = 16;

}  // namespace

TOLVA_COMPONENT(OnClickWindow);

void OnClickWindow::InitializeComponent() {
    RaiseOnClick(MaskBtn, WindowEvent::Close);
    // The last two values are the up and right flags. The cell list is held by pointer, so a cell
    // cloned through a bubble lands in the window's own list.
    leftUp_ = {LeftUpGoodObj, LeftUpGoodBg, LeftUpGoodShadow, LeftUpGoodObjGrid, &LeftUpGoodObjLists, true, false};
    rightUp_ = {RightUpGoodObj, RightUpGoodBg, RightUpGoodShadow, RightUpGoodObjGrid, &RightUpGoodObjLists, true, true};
    leftDown_ = {LeftDownGoodObj, LeftDownGoodBg, LeftDownGoodShadow, LeftDownGoodObjGrid, &LeftDownGoodObjLists,
                 false,           false};
    rightDown_ = {RightDownGoodObj,
                  RightDownGoodBg,
                  RightDownGoodShadow,
                  RightDownGoodObjGrid,
                  &RightDownGoodObjLists,
                  false,
                  true};
    for (Node* obj : {LeftUpObj.Get(), RightUpObj.Get(), LeftUpGoodObj.Get(), RightUpGoodObj.Get()}) {
        obj->SetActive(false);
    }
}

void OnClickWindow::InitWindow(int type, int id, int count) {
    // The mask covers the screen wherever the bubble points from.
    MaskBtn->GetNode().SetPosition({0, 0});
    // Read from the window's own position, so moving the window after this call would not change
    // the bubble chosen.
    const bool upper = InUpperHalf();
    switch (type) {
    case OnClickKind::LeftText: return ShowText(false, id);
    case OnClickKind::RightText: return ShowText(true, id);
    case OnClickKind::LeftBundle: return ShowBundle(upper ? leftDown_ : leftUp_, id);
    case OnClickKind::RightBundle: return ShowBundle(upper ? rightDown_ : rightUp_, id);
    case OnClickKind::LeftGoods: return ShowSingle(upper ? leftDown_ : leftUp_, id, count);
    case OnClickKind::LeftDownBundle: return ShowBundle(leftDown_, id);
    case OnClickKind::RightDownBundle: return ShowBundle(rightDown_, id);
    case OnClickKind::LeftDownGoods: return ShowSingle(leftDown_, id, count);
    default: return;
    }
}

void OnClickWindow::ShowText(bool right, int textId) {
    // Above the item when it lies in the lower half, below it otherwise.
    const bool up = !InUpperHalf();
    (right ? RightUpObj : LeftUpObj)->SetActive(up);
    (right ? RightDownObj : LeftDownObj)->SetActive(!up);
    // Both the upper and the lower body are moved, though only one is visible. The edges are half
    // a sprite's width to each side, which takes the body to be centred on its position.
    for (Node* obj : {right ? RightUpObj.Get() : LeftUpObj.Get(), right ? RightDownObj.Get() : LeftDownObj.Get()}) {
        const Ref<Node> body = obj->Find("Body");
        const float half = body->GetComponentInChildren<Sprite>()->GetSize().x / 2;
        KeepOnScreen(*body, body->GetLocalPosition().x - half, body->GetLocalPosition().x + half);
    }
    Global::GetLanguagesStr(right ? RightUpLabel : LeftUpLabel, textId);
    Global::GetLanguagesStr(right ? RightDownLabel : LeftDownLabel, textId);
}

void OnClickWindow::ShowBundle(GoodsBubble& bubble, int bundleId) {
    bubble.obj->SetActive(true);
    const auto bundle = Global::GetGoodsDataVO(bundleId);
    if (!bundle) return;
    const std::vector<std::string> parts = Split(bundle->Params, ',');
    size_t n = 0;
    // Params holds id,count pairs. An unreadable id is looked up as -1 and an unreadable count
    // becomes 0. After the loop n is the number of cells filled, since the break skips the
    // increment.
    for (size_t i = 0; i + 1 < parts.size(); i += 2, ++n) {
        if (n >= bubble.cells->size()) bubble.cells->push_back(Clone(bubble.cells->front(), bubble.grid->GetNode()));
        // Only the upper right bubble writes the plain number, 5 instead of X5.
        const bool bareCount = bubble.up && bubble.right;
        // A goods missing from the table ends the list where it stands.
        if (!FillCell(*(*bubble.cells)[n], TryParseInt(parts[i]).value_or(-1), TryParseInt(parts[i + 1]).value_or(0),
                      bareCount)) {
            break;
        }
    }
    // Hides the cells that this bundle does not fill, so that the grid and the size agree on n.
    for (size_t i = n; i < bubble.cells->size(); ++i) (*bubble.cells)[i]->SetActive(false);
    SizeBubble(bubble, n);
}

void OnClickWindow::ShowSingle(GoodsBubble& bubble, int goodsId, int count) {
    bubble.obj->SetActive(true);
    for (size_t i = 1; i < bubble.cells->size(); ++i) (*bubble.cells)[i]->SetActive(false);
    // One cell or none adds no size; the call is still needed to lay out the grid and keep the
    // bubble on screen.
    SizeBubble(bubble, FillCell(*bubble.cells->front(), goodsId, count, false) ? 1 : 0);
}

bool OnClickWindow::FillCell(CommonItem& cell, int goodsId, int count, bool bareCount) {
    const auto goods = Global::GetGoodsDataVO(goodsId);
    cell.SetActive(goods != nullptr);
    if (!goods) return false;
    cell.ID = goodsId;
    Global::SetAtlas(cell.IconSprite, goods->PreviewAtlas, goods->Icon);
    cell.CountLabel->SetActive(true);
    if (goods->Type == GoodsType::Buff) {
        Global::LastTimeGoods(std::to_string(count), cell.CountLabel);
    } else {
        cell.CountLabel->SetText(bareCount ? std::to_string(count) : fmt::format("X{}", count));
    }
    return true;
}

// Stretches the background and the shadow by the same amount. Two cells add 125 in width and three
// add 250; five make (5 + 2) / 3 = 2 rows and add 250 by 100. The growth is added to the present
// size, so it counts from the one-cell layout only on the first call for a bubble.
void OnClickWindow::SizeBubble(GoodsBubble& bubble, size_t cells) {
    const Vec2 base = bubble.bg->GetSize();
    Vec2 grown{0, 0};
    if (cells >= RowLength + 1) {
        const size_t rows = (cells + RowLength - 1) / RowLength;
        grown = {CellWidth * (RowLength - 1), RowHeight * static_cast<float>(rows - 1)};
    } else if (cells > 1) {
        grown = {CellWidth * static_cast<float>(cells - 1), 0};
    }
    bubble.bg->SetSize(base + grown);
    bubble.shadow->SetSize(bubble.shadow->GetSize() + grown);
    // The background grows away from the item; the cells start from the corner that lies farthest from it.
    const Vec2 rest = bubble.grid->GetNode().GetLocalPosition();
    // With five cells in the upper right bubble the grid moves 250 left and 100 up; in the lower
    // left one it stays where it is.
    bubble.grid->GetNode().SetLocalPosition(rest + Vec2(bubble.right ? -grown.x : 0, bubble.up ? grown.y : 0));
    bubble.grid->Reposition();
    // Taken after the shadow has grown, so that the edges below cover the whole bubble.
    const float width = bubble.shadow->GetSize().x;
    const float edge = bubble.shadow->GetNode().GetLocalPosition().x;  // On the side of the item.
    KeepOnScreen(*bubble.obj->Find("Body"), bubble.right ? edge - width : edge, bubble.right ? edge : edge + width);
}

// The edges are relative to the window, whose position is first divided by the root's scale to
// match the visible size. With a visible width of 1280 the limit is 640 - 16 = 624; a window at
// 600 with a right edge of 100 reaches 700, so the body shifts by -76.
void OnClickWindow::KeepOnScreen(Node& body, float left, float right) {
    const float x = GetNode().GetPosition().x / UIRoot::Scale;
    const float half = UIRoot::VisibleSize().x / 2 - ScreenMargin;
    float shift = 0;
    if (x + right > half) shift = half - (x + right);
    // Checked last and with the shift included, so a body too wide for the screen lines up with
    // the left margin and runs over on the right.
    if (x + left + shift < -half) shift = -half - (x + left);
    body.SetLocalPosition(body.GetLocalPosition() + Vec2(shift, 0));
}

}  // namespace Tolva
