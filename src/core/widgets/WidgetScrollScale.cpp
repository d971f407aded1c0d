/*
 * Moves a row of cells so that one page rests in the middle. Init measures the cells and must run
 * after they exist; Update does nothing until it has found at least one. SetPos marks where a drag
 * starts, and later frames compare the content's position with that mark to choose the page, then
 * scale the cells around it and, with canReturn, pull the content to the page's resting place.
 */
#include "core/widgets/WidgetScrollScale.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"

namespace Tolva {
namespace {

constexpr float RestingY = -18;
constexpr float Growth = 0.2f;

}  // namespace

TOLVA_COMPONENT(WidgetScrollScale);

void WidgetScrollScale::Configure(const Attributes& attributes) {
    attributes.Read("canReturn", canReturn);
    attributes.Read("speed", speed);
}

void WidgetScrollScale::Init() {
    panel = GetNode().GetComponentInParent<Panel>();
    ObjList.clear();
    for (const auto& child : uigrid->GetNode().Children()) ObjList.emplace_back(*child);
    SelectObj = ObjList.empty() ? nullptr : ObjList.front();
    Width = uigrid->cellSize.x;
    halfmin = Width * 0.5f;
    curIndex = 1;
    maxIndex = static_cast<int>(ObjList.size());
    // Pages count from 1, so entry 0 is a filler. In each entry x is the upper bound and y the
    // lower: with cells 200 wide, page 1 owns 100 down to -100 and page 2 owns -100 down to -300.
    ve2List.assign(maxIndex + 1, {0, 0});
    for (int page = 1; page <= maxIndex; ++page) {
        ve2List[page] = {halfmin - static_cast<float>(page - 1) * Width, halfmin - static_cast<float>(page) * Width};
    }
    minPosition = {0, GetLocalPosition().y};
    maxPosition = {-Width * static_cast<float>(maxIndex), GetLocalPosition().y};
    SetLocalPosition({0, RestingY});
    if (panel) panel->SetClipOffset({0, panel->GetClipOffset().y});
    ready_ = maxIndex > 0;
}

void WidgetScrollScale::SetPos() {
    canLongDrag = false;
    CurTarget = GetLocalPosition();
    CanCheck = true;
}

float WidgetScrollScale::Approach() const {
    // The share of the remaining way to cover this frame: speed 10 at 0.02 s gives 0.2. The cap at
    // 1 keeps a long frame from overshooting the target.
    return std::clamp(speed * Time::Delta(), 0.0f, 1.0f);
}

void WidgetScrollScale::Step(int page) {
    curIndex = page;
    // curIndex is already set here, so a receiver that calls GetPage gets the new page. At either
    // end of the row the page is clamped by the caller, and the event still goes out with the same
    // number.
    Raise(CarouselEvent::PageChanged, {.IDType = curIndex});
    SelectObj = ObjList[page - 1];
    minPositionScale = ve2List[page].y;
    maxPositionScale = ve2List[page].x;
}

bool WidgetScrollScale::StepPages(float x) {
    const float dist = glm::distance(CurTarget, GetLocalPosition());
    const auto stepByDrag = [&] {
        if (CurTarget.x > x) {
            Step(std::min(curIndex + 1, maxIndex));
        } else if (CurTarget.x < x) {
            Step(std::max(curIndex - 1, 1));
        }
    };
    if (canReturn && dist > DragToStep) {
        // Ends the checking until the next SetPos, so that one drag turns one page.
        CanCheck = false;
        // A long drag still inside its page's range ends the frame's work here.
        if (canLongDrag && x > minPositionScale && x < maxPositionScale) return false;
        stepByDrag();
    }
    if (CanCheck && dist > halfmin) {
        stepByDrag();
        canLongDrag = true;
        // Measures from the position that centres the new cell, so a further half cell of travel
        // in the same drag can turn another page.
        CurTarget = -SelectObj->GetLocalPosition();
    }
    return true;
}

void WidgetScrollScale::ScaleCells(float x) {
    const float k = Approach();
    const auto approach = [k](const Ref<Node>& cell, float to) {
        cell->SetLocalScale(glm::mix(cell->GetLocalScale(), Vec2(to), k));
    };
    // The distance from the middle in cells. At 0 the target scale is 1.2, at half a cell 1.1, and
    // at a whole cell 1. The neighbours need no absolute value, because the previous cell lies on
    // the positive side and the next on the negative.
    const float t = (-x - SelectObj->GetLocalPosition().x) / Width;
    approach(SelectObj, 1 + Growth * (1 - std::abs(t)));
    if (curIndex > 1) {
        const Ref<Node>& previous = ObjList[curIndex - 2];
        approach(previous, 1 + Growth * (1 - (-x - previous->GetLocalPosition().x) / Width));
    }
    if (curIndex < maxIndex) {
        const Ref<Node>& next = ObjList[curIndex];
        approach(next, 1 + Growth * (1 + (-x - next->GetLocalPosition().x) / Width));
    }
}

void WidgetScrollScale::Snap(float x) {
    const float k = Approach();
    const Vec2 at = GetLocalPosition();
    const float p = -x;
    const float page = static_cast<float>(curIndex);
    Vec2 to = at;
    if (x < maxPosition.x) {
        to = glm::mix(at, maxPosition, k);
    } else if (x > minPosition.x) {
        to = glm::mix(at, minPosition, k);
    } else if (p < halfmin + Width * page && p != halfmin + Width * (page - 1)) {
        // Page 1 rests at 0 and, with cells 200 wide, page 3 at -400.
        to.x = glm::mix(at.x, -Width * (page - 1), k);
    } else {
        return;
    }
    SetLocalPosition(to);
    // The clip offset is the negative of the content's x, so the two have to change together, as
    // they do in Init.
    if (panel) panel->SetClipOffset({-to.x, panel->GetClipOffset().y});
}

void WidgetScrollScale::Update() {
    if (!ready_) return;
    if (CanCheck && !StepPages(GetLocalPosition().x)) return;
    const float x = GetLocalPosition().x;
    ScaleCells(x);
    if (canReturn) Snap(x);
}

}  // namespace Tolva
