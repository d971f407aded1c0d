#include "core/screen/MyParticleAnchor.h"

#include "core/screen/ScreenRatio.h"
#include "engine/widgets/Particles.h"

namespace Tolva {
namespace {

// Phones keep the effects as drawn; a broader screen shrinks them by its width to height.
constexpr float ParticleShapeFrom = 0.6f;

}  // namespace

TOLVA_COMPONENT(MyParticleAnchor);

void MyParticleAnchor::Awake() {
    for (const Ref<Particles>& particles : GetNode().GetComponentsInChildren<Particles>()) {
        VecDict.push_back({particles->GetNode(), particles->GetNode().GetLocalScale()});
    }
}

void MyParticleAnchor::Update() {
    const double r = ScreenRatio::WidthToHeight(1);
    if (r == CurRation) return;
    CurRation = r;
    const float a = static_cast<float>(r) > ParticleShapeFrom ? static_cast<float>(r) : 1.0f;
    for (const Recorded& recorded : VecDict) {
        if (recorded.node) recorded.node->SetLocalScale(recorded.scale * a);
    }
}

}  // namespace Tolva
