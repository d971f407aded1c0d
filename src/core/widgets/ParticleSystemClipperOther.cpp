/*
 * Start checks that the panel exists and has a soft edge, then a coroutine hands the clip
 * rectangle to the particle materials every ClipInterval, which lets it follow a panel that moves
 * or resizes.
 */
#include "core/widgets/ParticleSystemClipperOther.h"

#include "core/Global.h"
#include "engine/base/Log.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Particles.h"

namespace Tolva {

TOLVA_COMPONENT(ParticleSystemClipperOther);

void ParticleSystemClipperOther::Start() {
    uiRoot = Global::GameUIRoot;
    m_targetPanel = obj->GetComponent<Panel>();
    if (!m_targetPanel) return Log::Error(fmt::format("{} has no panel to clip the particles to", obj->GetPath()));
    if (m_targetPanel->GetSoftness() == Vec2(0, 0)) return Log::Error("Don't need to clip");
    if (clipping_.IsRunning()) return;
    clipping_ = StartCoroutine([this]() -> Routine {
        for (;;) {
            Clip();
            co_await Wait::Seconds(ClipInterval);
        }
    });
}

Vec4 ParticleSystemClipperOther::CalcClipArea() const {
    const Vec2 center = m_targetPanel->GetClipOffset();
    const Vec2 half = m_targetPanel->GetClipSize() * 0.5f;
    const Vec2 root = uiRoot ? uiRoot->GetPosition() : Vec2(0, 0);
    const Vec2 d = m_targetPanel->GetNode().GetPosition() - root;
    // Offset and size are in the panel's units, so the root's scale converts them; only its x is
    // read, for both axes. At scale 0.01, a 200 by 100 clip centred on a panel at (10, 0) gives
    // (9, -0.5, 11, 0.5).
    const float s = uiRoot ? uiRoot->GetLocalScale().x : 1;
    return {d.x + (center.x - half.x) * s, d.y + (center.y - half.y) * s, d.x + (center.x + half.x) * s,
            d.y + (center.y + half.y) * s};
}

void ParticleSystemClipperOther::Clip() {
    const Vec4 area = CalcClipArea();
    // Searched again on each pass, so effects added after Start get the area too.
    for (const Ref<Particles>& particles : GetNode().GetComponentsInChildren<Particles>()) {
        particles->GetMaterial().SetVector("_Area", area);
    }
}

}  // namespace Tolva
