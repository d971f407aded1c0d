// A vertical list of any length on a small pool of rows: the row that leaves one end is moved to the other and its
// owner is asked to fill it anew. A scroll bar follows the content and can drive it.
#pragma once

#include <any>
#include <vector>

#include "core/ui/Reporter.h"
#include "core/ui/UserControl.h"

namespace Tolva {

// One row of a LoopScrollView.
class LoopScrollViewItem : public UserControl {
public:
    // Shows the data item at that index.
    virtual void SetData(int index, const std::any& data) = 0;

    int CurIndex = 0;
};

// The list asks for a row to be refilled: IDType is its slot in ItemLists, GoodsID the data index it now shows.
enum class LoopListEvent { Refill = 1 };

// Template (Common/LoopList): a ScrollView holding a Grid "GridRoot" of the rows, whose cell height is the pitch,
// and a ScrollBar "scrollBar" with a Button beside it. ItemNumber="5" for a pool of five.
class LoopScrollView final : public Component, public Reporter {
public:
    // Before: the owner fills the first rows itself. Then it sets DataCount and answers refill requests.
    template <class Row>
    void InitLoopScrollViewItem(const std::vector<Ref<Row>>& rows) {
        std::vector<Ref<LoopScrollViewItem>> pool(rows.begin(), rows.end());
        BindPool(std::move(pool));
    }

    int GetDataCount() const { return _dataCount; }
    // Rebuilds the pool for the new count and returns to the top.
    void SetDataCount(int count);
    void SetLoopList();
    // One more data item: gives the row that now shows it, or empty when no row is free.
    Ref<LoopScrollViewItem> AddLoopData();
    // Springs to the end of the list.
    void BottomOfSlide();
    float GetEndPositionY();
    void SetEndPositionY(float position) { endPositionY = position; }

    // The recycling step: runs whenever the content moves.
    void OnMoveScrollView();
    // The bar moved: while the player holds it, the content follows.
    void OnValueChange();

    const std::vector<Ref<LoopScrollViewItem>>& GetItemLists() const { return ItemLists; }
    int GetUpIndex() const { return UpFriendDataIndex; }
    int GetDownIndex() const { return DownFriendDataIndex; }

    int ItemNumber = 4;

    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    void BindPool(std::vector<Ref<LoopScrollViewItem>> rows);
    // Whether the content is at an end of the list; there the view keeps it inside again.
    bool AtBoundary();
    // The content's travel for the bar's whole length, or 0 when it fits the bar.
    float BarTravel() const;
    float ContentY() const;
    void Refill(int slot, int index);

    Control<ScrollBar> scrollBar{this, "scrollBar"};
    Control<Button> scrollBarBtn{this, "scrollBar"};
    Control<Tolva::ScrollView> ScrollView{this, "ScrollView"};
    Control<Grid> GridRoot{this, "GridRoot"};

    std::vector<Ref<LoopScrollViewItem>> ItemLists;  // Slot 0 is the top row.
    int _dataCount = 0;
    float GridY = 0;
    float NextY = 0;
    int UpFriendDataIndex = 0;
    int DownFriendDataIndex = 0;
    float StartPositionY = 0;
    float endPositionY = 0;
    float PositionLength = 0;
    float ScrollBarBoxHeight = 0;
    bool isDray = false;
    bool isMoveing = false;
    bool isAuto = false;
};

}  // namespace Tolva
