/*
 * Turns the item count and itemSize into a content length, from which come the bar's size and the
 * travel between its two ends. Control runs two ways: a held bar springs the content through
 * OnScrollBarChange, and moving content sets the bar through UpdateScrollbar. The bar is set
 * silently in the second case, so the two do not feed each other. Both measure from the place Bind
 * records, so Bind has to run while the content is at its start.
 */
#include "core/widgets/MyScrollBar.h"

#include <cmath>

#include "engine/templates/Attributes.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"

namespace Tolva {
namespace {

// A bar that would cover this much of its track has nothing to scroll.
constexpr float FitsTheView = 0.99f;

}  // namespace

TOLVA_COMPONENT(MyScrollBar);

void MyScrollBar::Configure(const Attributes& attributes) {
    attributes.Read("itemSize", itemSize);
    attributes.Read("ItemNum", ItemNum);
    attributes.Read("RowNum", RowNum);
    attributes.Read("strength", strength);
}

float MyScrollBar::Along(Vec2 value) const {
    return ScrollView->IsHorizontal() ? value.x : value.y;
}

float MyScrollBar::ViewLength() const {
    return Along(ScrollView->GetPanel().GetClipSize());
}

float MyScrollBar::Travel() const {
    return std::max(mScrollLegth - ViewLength(), 0.0f);
}

void MyScrollBar::Bind() {
    // Other moves, a drag or a glide, reach the bar through the clip offset at the end of the frame; the move
    // notification itself belongs to the list's rows.
    ScrollView->SetOnMomentumMove(WhileAlive([this] { UpdateScrollbar(); }));
    mStartLocalPos = ScrollView->GetLocalPosition();
}

void MyScrollBar::Start() {
    Bind();
    SetCount(ItemNum);
    ScrollBar->SetOnChange(WhileAlive([this] {
        if (ScrollBar->IsHeld()) OnScrollBarChange();
    }));
}

void MyScrollBar::Init() {
    Bind();
    // The division is done in floats so that a part-filled last row counts: 10 items at 3 to a row
    // make 4 rows, 400 units long at an itemSize of 100.
    const auto rows = std::ceil(static_cast<float>(ItemNum) / static_cast<float>(RowNum));
    mScrollLegth = itemSize * rows;
    ScrollBar->SetBarSize(ViewLength() / mScrollLegth);
}

void MyScrollBar::SetCount(int itemNum) {
    mScrollLegth = static_cast<float>(itemNum) * itemSize;
    // A length of 1000 in a view of 400 gives a bar of 0.4; an empty list takes a full bar instead
    // of dividing by zero.
    const float barSize = mScrollLegth > 0 ? ViewLength() / mScrollLegth : 1;
    ScrollBar->SetBarSize(barSize);
    currentClipOffset = Along(ScrollView->GetPanel().GetClipOffset());
    if (ScrollBar->GetBarSize() >= FitsTheView) {
        // Springs the content back to its start before the bar goes, since a hidden bar could no
        // longer bring it there.
        ChangeScrollBarValue(0);
        ScrollBar->SetActive(false);
    } else {
        ScrollBar->SetActive(true);
    }
    // Compares with the former count, so ItemNum may only be overwritten afterwards. After a cut
    // the content follows the bar into the shorter range; after a growth the content stays and the
    // bar is worked out again.
    if (itemNum < ItemNum) {
        OnScrollBarChange();
    } else if (itemNum > ItemNum) {
        UpdateScrollbar();
    }
    ItemNum = itemNum;
}

void MyScrollBar::SetItemNum(int totalCount, float strengthValue, int rowNum) {
    if (!isSetItemNum) return;
    isSetItemNum = false;
    RowNum = rowNum;
    // Comes before SetCount, which may start a spring that uses this strength.
    SetStrength(strengthValue);
    SetCount(totalCount);
}

void MyScrollBar::SetStrength(float value) {
    strength = value;
    ScrollView->SetSpringStrength(value);
}

void MyScrollBar::ChangeScrollBarValue(float value) {
    ScrollBar->SetValueSilently(value);
    OnScrollBarChange();
}

void MyScrollBar::OnScrollBarChange() {
    Vec2 target = ScrollView->GetLocalPosition();
    // With 600 units of travel, a value of 0.5 moves the content 300 from its start: to the left
    // in a horizontal view, upwards in a vertical one.
    const float moved = ScrollBar->GetValue() * Travel();
    if (ScrollView->IsHorizontal()) {
        target.x = mStartLocalPos.x - moved;
    } else {
        target.y = mStartLocalPos.y + moved;
    }
    ScrollView->SpringTo(target, strength, WhileAlive([this] { ScrollView->RestrictWithinBounds(false); }));
}

void MyScrollBar::UpdateScrollbar() {
    const Vec2 at = ScrollView->GetLocalPosition();
    float value = 0;
    if (ScrollView->IsHorizontal()) {
        // Negative for content that starts at 0, as it scrolls towards negative x: with 600 of
        // travel the span is -600, and content at -300 gives 0.5.
        const float span = mStartLocalPos.x - (Travel() - std::abs(mStartLocalPos.x));
        value = span != 0 ? (at.x - mStartLocalPos.x) / span : 0;
    } else {
        value = Travel() > 0 ? (at.y - mStartLocalPos.y) / Travel() : 0;
    }
    ScrollBar->SetValueSilently(std::clamp(value, 0.0f, 1.0f));
}

void MyScrollBar::SetValue(int index) {
    const float travel = mScrollLegth - ScrollView->GetPanel().GetClipSize().y;
    ScrollBar->SetValueSilently(travel != 0 ? static_cast<float>(index) * itemSize / travel : 0);
}

void MyScrollBar::LateUpdate() {
    const float offset = Along(ScrollView->GetPanel().GetClipOffset());
    // Skips the frames in which the clip has not moved, so the bar is only recalculated after a
    // real change.
    if (offset == currentClipOffset) return;
    UpdateScrollbar();
    currentClipOffset = offset;
}

}  // namespace Tolva
