// Keeps the particle effects inside a scrolling panel within its soft clip, by telling their shader the area.
#pragma once

#include "engine/scene/Control.h"

namespace Tolva {

class Panel;

// Template: a node "obj" (or obj="Name") with the soft-clipping panel; the effects are below this component.
class ParticleSystemClipperOther final : public Component {
public:
    static constexpr float ClipInterval = 0.5f;

    // The clip rectangle's corners (min x, min y, max x, max y), relative to the UI root.
    Vec4 CalcClipArea() const;
    void Clip();

    void Start() override;

private:
    Control<Node> obj{this, "obj"};
    Ref<Panel> m_targetPanel;
    Ref<Node> uiRoot;
    RoutineHandle clipping_;
};

}  // namespace Tolva
