/*
 * Shows a long list by keeping a window of data indices, UpFriendDataIndex to DownFriendDataIndex,
 * over the pooled rows. SetLoopList puts that window on the first items; each move of the content
 * then runs OnMoveScrollView, which carries rows from one end to the other and raises Refill for
 * them. Bar and content drive each other, and isDray decides which one leads, so that they don't
 * feed back.
 */
#include "core/widgets/LoopScrollView.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"

namespace Tolva {
namespace {

constexpr float BottomSpring = 8;

}  // namespace

TOLVA_COMPONENT(LoopScrollView);

void LoopScrollView::Configure(const Attributes& attributes) {
    attributes.Read("ItemNumber", ItemNumber);
}

void LoopScrollView::BindPool(std::vector<Ref<LoopScrollViewItem>> rows) {
    scrollBarBtn->SetOnPress(WhileAlive([this](bool isDown) { isDray = isDown; }));
    scrollBarBtn->SetOnDrag(WhileAlive([this](Vec2) { isDray = true; }));
    // OnValueChange ignores the bar unless isDray is set, so a click raises the flag just for this
    // one call.
    scrollBarBtn->SetOnClick(WhileAlive([this] {
        isDray = true;
        OnValueChange();
        isDray = false;
    }));
    scrollBar->SetValueSilently(0);
    ItemLists = std::move(rows);
    ScrollView->SetOnMove(WhileAlive([this] { OnMoveScrollView(); }));
}

void LoopScrollView::SetDataCount(int count) {
    _dataCount = count;
    SetLoopList();
}

float LoopScrollView::GetEndPositionY() {
    // With 20 items, 5 rows and a pitch of 100, the end lies 16 pitches, or 1600, past the start.
    endPositionY =
        _dataCount == 0 ? StartPositionY : StartPositionY + GridY * static_cast<float>(_dataCount - ItemNumber + 1);
    return endPositionY;
}

void LoopScrollView::SetLoopList() {
    if (_dataCount == 0) {
        scrollBar->SetActive(false);
        for (size_t slot = 0; slot < ItemLists.size(); ++slot) {
            ItemLists[slot]->SetLocalPosition({0, static_cast<float>(slot)});
        }
        return;
    }
    scrollBar->SetActive(true);
    const auto& children = GridRoot->GetNode().Children();
    ItemLists.resize(std::max(ItemLists.size(), children.size()));
    for (size_t slot = 0; slot < children.size(); ++slot) {
        // Recycling rotates ItemLists, so the slots are read again from the grid's children to
        // undo that order.
        ItemLists[slot] = children[slot]->GetComponent<LoopScrollViewItem>();
    }
    for (int slot = 0; slot < ItemNumber && slot < std::ssize(ItemLists); ++slot) {
        // With 3 items and 5 rows, slots 3 and 4 are hidden.
        ItemLists[slot]->SetActive(slot <= _dataCount - 1);
        ItemLists[slot]->SetLocalPosition({0, static_cast<float>(slot)});
    }
    GridY = GridRoot->cellSize.y;
    PositionLength = GridY * static_cast<float>(_dataCount);
    const Ref<Collider> barBox = scrollBar->GetComponent<Collider>();
    // Without a collider on the bar, the height of the view stands in for the bar's.
    ScrollBarBoxHeight = barBox ? barBox->GetSize().y : ScrollView->GetViewRect().Size().y;
    // The bar's size is the share of the list in sight: 500 of 2000 gives 0.25.
    scrollBar->SetBarSize(ScrollBarBoxHeight / PositionLength);
    scrollBar->SetOnChange(WhileAlive([this] { OnValueChange(); }));
    // NextY is the content position of the last row shift. It must move one pitch whenever the two
    // indices move by one, or rows and data drift apart.
    endPositionY = NextY = StartPositionY;
    UpFriendDataIndex = 0;
    DownFriendDataIndex = ItemNumber - 1;
    // The pool covers only a few rows, so the view is told how long the whole list is.
    const Rect view = ScrollView->GetViewRect();
    const float top = GridRoot->GetLocalPosition().y + GridY / 2;
    // Half a pitch above the grid's origin is the upper edge of the first row. The bounds are at
    // least as high as the view, even for a short list.
    ScrollView->SetContentBounds(Rect{{view.min.x, top - std::max(PositionLength, view.Size().y)}, {view.max.x, top}});
    ScrollView->ResetPosition();
    GridRoot->Reposition();
}

float LoopScrollView::ContentY() const {
    return ScrollView->GetLocalPosition().y;
}

float LoopScrollView::BarTravel() const {
    // A list of 2000 on a bar of 500 travels 1500.
    return std::max(PositionLength - ScrollBarBoxHeight, 0.0f);
}

bool LoopScrollView::AtBoundary() {
    const float y = ContentY();
    // Position alone is not enough: after a fast move the content can be at an end while the rows
    // still lag behind, and the index test lets the shifting go on until they catch up.
    const bool atTop = y <= StartPositionY && UpFriendDataIndex == 0;
    const bool atBottom = y >= GetEndPositionY() && DownFriendDataIndex == _dataCount - 1;
    return atTop || atBottom;
}

void LoopScrollView::Refill(int slot, int index) {
    Raise(LoopListEvent::Refill, {.IDType = slot, .GoodsID = index});
}

void LoopScrollView::OnMoveScrollView() {
    // A list that fits its bar has nowhere to scroll, and its bar stays at the top.
    if (!isDray) scrollBar->SetValueSilently(BarTravel() > 0 ? ContentY() / BarTravel() : 0);
    // Refill runs owner code, and if that moves the content, a nested pass would start with the
    // rows half shifted; isMoveing stops it. A list that fits the pool needs no recycling.
    if (isMoveing || _dataCount <= ItemNumber) return;
    if (AtBoundary()) return ScrollView->SetRestrictWithinPanel(true);
    ScrollView->SetRestrictWithinPanel(false);

    // The height of the whole pool: with 5 rows of pitch 100, a row moved by 500 lands just past
    // the opposite end.
    const float shift = GridY * static_cast<float>(ItemNumber);
    bool boundary = false;
    bool shifted = false;
    while (!boundary && ContentY() - NextY >= GridY) {
        shifted = true;
        isMoveing = true;
        // The row's position and its place in ItemLists change together, so that slot 0 stays the
        // top row and the moved row becomes the last slot, the one Refill names.
        ItemLists.front()->SetLocalPosition(ItemLists.front()->GetLocalPosition() - Vec2(0, shift));
        std::rotate(ItemLists.begin(), ItemLists.begin() + 1, ItemLists.end());
        // One call may shift several rows: after a move of 250 with a pitch of 100, the loop runs
        // twice and leaves 50 over.
        NextY += GridY;
        ++UpFriendDataIndex;
        ++DownFriendDataIndex;
        if (DownFriendDataIndex >= ItemNumber && DownFriendDataIndex < _dataCount) {
            Refill(ItemNumber - 1, DownFriendDataIndex);
        }
        boundary = AtBoundary();
    }
    // Back at the last shift's position, the rows shift back; right after a forward shift they stay.
    while (!shifted && !boundary && ContentY() - NextY <= 0 && UpFriendDataIndex > 0) {
        isMoveing = true;
        // The mirror of the forward shift: the bottom row goes up by the pool's height and becomes
        // slot 0.
        ItemLists.back()->SetLocalPosition(ItemLists.back()->GetLocalPosition() + Vec2(0, shift));
        std::rotate(ItemLists.rbegin(), ItemLists.rbegin() + 1, ItemLists.rend());
        NextY -= GridY;
        --UpFriendDataIndex;
        --DownFriendDataIndex;
        if (UpFriendDataIndex >= 0) Refill(0, UpFriendDataIndex);
        boundary = AtBoundary();
    }
    if (boundary) ScrollView->SetRestrictWithinPanel(true);
    isMoveing = false;
}

void LoopScrollView::OnValueChange() {
    if (!isDray) return;
    const float target = StartPositionY + scrollBar->GetValue() * BarTravel();
    // Momentum left in the view would otherwise carry the content away from where the bar puts it.
    ScrollView->StopMoving();
    // The view moves by a difference, not to a place: with a start of 0, a travel of 1500 and the
    // bar at 0.5, content at 600 moves by 150.
    ScrollView->MoveRelative({0, target - ContentY()});
}

Ref<LoopScrollViewItem> LoopScrollView::AddLoopData() {
    if (ItemLists.empty()) return {};
    // Raised before the loop, so the new item's own slot passes the test: going from 2 items to 3
    // opens slot 2. The count stays raised even when no hidden row is found and the result is
    // empty.
    ++_dataCount;
    PositionLength = GridY * static_cast<float>(_dataCount);
    Ref<LoopScrollViewItem> shown;
    for (int slot = 0; slot < ItemNumber && slot < std::ssize(ItemLists); ++slot) {
        const Ref<LoopScrollViewItem>& row = ItemLists[slot];
        if (slot >= _dataCount) {
            row->SetActive(false);
            row->SetLocalPosition({0, static_cast<float>(slot)});
        } else if (!shown && !row->IsActiveSelf()) {
            row->SetActive(true);
            row->CurIndex = slot;
            shown = row;
        }
    }
    return shown;
}

void LoopScrollView::BottomOfSlide() {
    isAuto = true;
    ScrollView->SpringTo({0, GetEndPositionY()}, BottomSpring, WhileAlive([this] { isAuto = false; }));
}

void LoopScrollView::Update() {
    // While the spring to the bottom runs, the rows are recycled every frame; its callback clears
    // isAuto.
    if (isAuto) OnMoveScrollView();
}

}  // namespace Tolva
