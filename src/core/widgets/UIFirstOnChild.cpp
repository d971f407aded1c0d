#include "core/widgets/UIFirstOnChild.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {

TOLVA_COMPONENT(UIFirstOnChild);

void UIFirstOnChild::Configure(const Attributes& attributes) {
    attributes.Read("Zoom", Zoom);
    attributes.Read("InitVec", InitVec);
    attributes.Read("ZoomVec", ZoomVec);
    attributes.Read("springStrength", springStrength);
}

void UIFirstOnChild::OnEnable() {
    if (mScrollView) Recenter();
}

bool UIFirstOnChild::FindScrollView() {
    if (mScrollView) return true;
    mScrollView = GetNode().GetComponentInParent<ScrollView>();
    if (!mScrollView) {
        Log::Warning("UIFirstOnChild requires ScrollView on a parent object in order to work");
        SetEnabled(false);
        return false;
    }
    mScrollView->SetOnDragFinished(WhileAlive([this] {
        if (IsActiveAndEnabled()) Recenter();
    }));
    return true;
}

Vec2 UIFirstOnChild::LeftEdge(float shift) const {
    const Node& panelNode = mScrollView->GetPanel().GetNode();
    const Rect clip = mScrollView->GetViewRect();
    const Vec2 bottomLeft = panelNode.TransformPoint(clip.min);
    const Vec2 topLeft = panelNode.TransformPoint({clip.min.x, clip.max.y});
    return (bottomLeft + topLeft) * 0.5f + Vec2(shift, 0);
}

void UIFirstOnChild::Recenter() {
    if (!FindScrollView()) return;
    if (GetNode().Children().empty()) return;
    const Vec2 reference = LeftEdge(EdgeShift);

    std::vector<Ref<Node>> candidates;
    if (const Ref<Grid> grid = GetComponent<Grid>()) {
        candidates = grid->GetChildList();
    } else {
        for (const auto& child : GetNode().Children()) candidates.emplace_back(*child);
    }
    Ref<Node> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Node>& candidate : candidates) {
        ChangTransformGameObjectScale(candidate, InitVec);
        if (!candidate->IsActiveInHierarchy()) continue;
        const Vec2 apart = candidate->GetPosition() - reference;
        if (const float distance = glm::dot(apart, apart); distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    if (nearest) ChangTransformGameObjectScale(nearest, ZoomVec);
    CenterOn(nearest, reference);
}

void UIFirstOnChild::CenterOn(NodeRef target) {
    if (FindScrollView()) CenterOn(target, LeftEdge(0));
}

void UIFirstOnChild::CenterOn(NodeRef target, Vec2 worldPoint) {
    mCenteredObject = nullptr;
    if (target && mScrollView) {
        mCenteredObject = target;
        const Node& panelNode = mScrollView->GetPanel().GetNode();
        Vec2 offset =
            panelNode.InverseTransformPoint(target->GetPosition()) - panelNode.InverseTransformPoint(worldPoint);
        if (mScrollView->IsHorizontal()) {
            offset.y = 0;
        } else {
            offset.x = 0;
        }
        const Vec2 to = mScrollView->GetLocalPosition() - offset;
        mScrollView->SpringTo({RoundHalfEven(to.x), RoundHalfEven(to.y)}, springStrength, onFinished);
    }
    if (onCenter) onCenter(mCenteredObject);
}

void UIFirstOnChild::ChangTransformGameObjectScale(NodeRef target, Vec2 size) {
    if (!Zoom || !target) return;
    if (const Ref<Sprite> sprite = target->GetComponent<Sprite>()) sprite->SetSize(glm::trunc(size));
}

}  // namespace Tolva
