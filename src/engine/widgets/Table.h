// Stacks its active children, each as large as its widgets, downwards from its node (or to the right).
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace Tolva {

// Only the stacking axis is touched. Template: gap, horizontal="true", centered="true".
class Table final : public Component {
public:
    void Reposition();
    // Repositions late in this frame, when the children have been filled.
    void RequestReposition() { requested_ = true; }
    void SetOnReposition(std::function<void()> handler) { onReposition_ = std::move(handler); }

    void Configure(const Attributes& attributes) override;
    void LateUpdate() override;

private:
    std::function<void()> onReposition_;
    float gap_ = 0;
    bool horizontal_ = false;
    bool centered_ = false;
    bool requested_ = true;
};

}  // namespace Tolva
