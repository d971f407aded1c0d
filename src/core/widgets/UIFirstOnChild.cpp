/*
 * Recenter does the main work: it picks the active item nearest a point by the view's left edge,
 * lets a long drag pass to a neighbour, and has CenterOn spring the content there. It runs at
 * Start, on a later enable, when the view is released and when a drag of its bar ends. The item
 * snapped last is kept in mCenteredObject, which NextPage needs to tell whether a drag has already
 * changed the item.
 */
#include "core/widgets/UIFirstOnChild.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {

TOLVA_COMPONENT(UIFirstOnChild);

void UIFirstOnChild::Configure(const Attributes& attributes) {
    attributes.Read("Zoom", Zoom);
    attributes.Read("InitVec", InitVec);
    attributes.Read("ZoomVec", ZoomVec);
    attributes.Read("springStrength", springStrength);
    attributes.Read("nextPageThreshold", nextPageThreshold);
    nextPageThreshold = std::abs(nextPageThreshold);
    attributes.Read("wrap", wrap);
}

void UIFirstOnChild::OnEnable() {
    // Before the first search there is no view, and Recenter will find and register with it. Later
    // enables must register again, because OnDisable clears the release callback.
    if (!mScrollView) return;
    Register();
    Recenter();
}

void UIFirstOnChild::OnDisable() {
    if (mScrollView) mScrollView->SetOnReleased({});
}

void UIFirstOnChild::Register() {
    mScrollView->SetOnReleased(WhileAlive([this] { Recenter(); }));
}

bool UIFirstOnChild::FindScrollView() {
    if (mScrollView) return true;
    mScrollView = GetNode().GetComponentInParent<ScrollView>();
    if (!mScrollView) {
        Log::Warning("UIFirstOnChild requires ScrollView on a parent object in order to work");
        SetEnabled(false);
        return false;
    }
    Register();
    if (const Ref<ScrollBar> bar = mScrollView->GetBar()) {
        bar->SetOnDragFinished(WhileAlive([this] {
            // OnDisable leaves the bar's callback in place, so the callback itself has to check.
            if (IsActiveAndEnabled()) Recenter();
        }));
    }
    return true;
}

Vec2 UIFirstOnChild::LeftEdge(float shift) const {
    const Node& panelNode = mScrollView->GetPanel().GetNode();
    const Rect clip = mScrollView->GetViewRect();
    const Vec2 bottomLeft = panelNode.TransformPoint(clip.min);
    const Vec2 topLeft = panelNode.TransformPoint({clip.min.x, clip.max.y});
    // Averaging the two corners after transforming them keeps the point on the edge's middle even
    // when the panel is scaled or turned.
    return (bottomLeft + topLeft) * 0.5f + Vec2(shift, 0);
}

size_t UIFirstOnChild::NextPage(const std::vector<Ref<Node>>& candidates, size_t index) const {
    const std::optional<Vec2> touch = mScrollView->TouchDelta();
    // Only a drag that leaves the snapped item nearest is turned into a page step. If another item
    // is nearest already, stepping again would skip one.
    if (nextPageThreshold <= 0 || !touch || candidates[index] != mCenteredObject) return index;
    const Vec2 across = GetNode().GetWorldTransform().xAxis;
    const float turn = glm::degrees(std::atan2(across.y, across.x));
    const Vec2 dragged = Affine::From({0, 0}, turn, {1, 1}).Vector(*touch);
    // The sign is flipped for vertical views, so an upward drag leads to the next item as a
    // leftward one does. With no turn, a threshold of 80 and item 2 snapped, dragging 100 up gives
    // -100 and picks item 3.
    const float along = mScrollView->IsHorizontal() ? dragged.x : -dragged.y;
    const size_t last = candidates.size() - 1;
    if (along > nextPageThreshold) {
        if (index > 0) return index - 1;
        // Past either end, the step goes round with wrap and otherwise stays on the end item.
        return wrap ? last : 0;
    }
    if (along < -nextPageThreshold) {
        if (index < last) return index + 1;
        return wrap ? 0 : last;
    }
    return index;
}

void UIFirstOnChild::Recenter() {
    if (!FindScrollView()) return;
    if (GetNode().Children().empty()) return;
    const Vec2 reference = LeftEdge(EdgeShift);
    // Where the content is still coasting to decides, a little, which item is nearest.
    const Vec2 picking = reference - CoastShare * mScrollView->MomentumCarry(CoastDamping, CoastSeconds);

    std::vector<Ref<Node>> candidates;
    if (const Ref<Grid> grid = GetComponent<Grid>()) {
        candidates = grid->GetChildList();
    } else {
        for (const auto& child : GetNode().Children()) candidates.emplace_back(*child);
    }
    std::optional<size_t> nearest;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < candidates.size(); ++i) {
        // Done before the active check, so inactive items return to InitVec as well, along with
        // the one enlarged by the last snap.
        ChangTransformGameObjectScale(candidates[i], InitVec);
        if (!candidates[i]->IsActiveInHierarchy()) continue;
        const Vec2 apart = candidates[i]->GetPosition() - picking;
        // Squared distances order the items just as real ones do, without a root; on a tie the
        // earlier item stays.
        if (const float distance = glm::dot(apart, apart); distance < best) {
            best = distance;
            nearest = i;
        }
    }
    // With no active item this is null, and CenterOn then clears the snapped item and reports null
    // without scrolling.
    const Ref<Node> chosen = nearest ? candidates[NextPage(candidates, *nearest)] : nullptr;
    if (chosen) ChangTransformGameObjectScale(chosen, ZoomVec);
    CenterOn(chosen, reference);
}

void UIFirstOnChild::CenterOn(NodeRef target) {
    // Makes sure the view is known, as the other overload does not scroll without one. The edge is
    // taken without the shift that Recenter adds.
    if (FindScrollView()) CenterOn(target, LeftEdge(0));
}

void UIFirstOnChild::CenterOn(NodeRef target, Vec2 worldPoint) {
    mCenteredObject = nullptr;
    if (target && mScrollView) {
        mCenteredObject = target;
        const Node& panelNode = mScrollView->GetPanel().GetNode();
        // Both points are brought into the panel's space, so their difference can be taken from
        // the view's local position. An item at x 130 and a point at 10 differ by 120, which sends
        // a view at -200 to -320.
        Vec2 offset =
            panelNode.InverseTransformPoint(target->GetPosition()) - panelNode.InverseTransformPoint(worldPoint);
        // Keeps the content from drifting across the scroll direction.
        if (mScrollView->IsHorizontal()) {
            offset.y = 0;
        } else {
            offset.x = 0;
        }
        const Vec2 to = mScrollView->GetLocalPosition() - offset;
        mScrollView->SpringTo({RoundHalfEven(to.x), RoundHalfEven(to.y)}, springStrength, onFinished);
    }
    // Called as soon as the spring is started; onFinished is the one handed to the spring.
    if (onCenter) onCenter(mCenteredObject);
}

void UIFirstOnChild::ChangTransformGameObjectScale(NodeRef target, Vec2 size) {
    if (!Zoom || !target) return;
    if (const Ref<Sprite> sprite = target->GetComponent<Sprite>()) sprite->SetSize(glm::trunc(size));
}

}  // namespace Tolva
