// Keeps a scroll bar in step with a list whose rows are recycled, so that the bar cannot be read off the content,
// and moves the content when the player drags the bar.
#pragma once

#include "engine/scene/Control.h"

namespace Tolva {

class Panel;
class ScrollBar;
class ScrollView;

// Template: a ScrollView "ScrollView" and a ScrollBar "ScrollBar"; itemSize="100" (the pitch of a row),
// ItemNum="10", RowNum="1", strength="10".
class MyScrollBar final : public Component {
public:
    // Binds the bar for ItemNum items of RowNum to a row.
    void Init();
    // Only the first call counts.
    void SetItemNum(int totalCount, float strength, int rowNum);
    void SetCount(int itemNum);
    // Also of the glide already under way.
    void SetStrength(float value);
    // Moves only the bar, to show that item at the top.
    void SetValue(int index);
    void ChangeScrollBarValue(float value);
    // The content follows the bar.
    void OnScrollBarChange();
    // The bar follows the content.
    void UpdateScrollbar();

    float GetLength() const { return mScrollLegth; }
    int ItemNum = 0;
    int RowNum = 1;
    float itemSize = 100;

    void Configure(const Attributes& attributes) override;
    void Start() override;
    void LateUpdate() override;

private:
    void Bind();
    float ViewLength() const;
    float Along(Vec2 value) const;
    // The content's travel for the whole bar; 0 when it fits the view.
    float Travel() const;

    Control<Tolva::ScrollView> ScrollView{this, "ScrollView"};
    Control<Tolva::ScrollBar> ScrollBar{this, "ScrollBar"};
    Vec2 mStartLocalPos{0, 0};
    float mScrollLegth = 0;
    bool isSetItemNum = true;
    float strength = 10;
    float currentClipOffset = 0;
};

}  // namespace Tolva
