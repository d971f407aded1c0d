// Dissolves a picture away through its material's "_Clip", in small steps.
#pragma once

#include "engine/scene/Control.h"

namespace Tolva {

class Widget;

// Template: a widget "RefreshTex" whose material has the dissolve shader.
class WidgetRefreshPanel final : public Component {
public:
    static constexpr float Step = 0.03f;
    static constexpr float StepSeconds = 0.01f;

    void SetRongJie();
    bool IsDissolving() const { return RefreshTexRongjie; }
    float GetAmount() const { return rongjie; }

    void Update() override;

private:
    Control<Widget> RefreshTex{this, "RefreshTex"};
    bool RefreshTexRongjie = false;
    float _time = 0;
    float rongjie = 0;
};

}  // namespace Tolva
