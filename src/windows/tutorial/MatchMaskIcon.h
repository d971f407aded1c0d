// Sits on an open cell of the tutorial mask and passes its touches on, with the guided move they belong to.
#pragma once

#include "board/BoardEvent.h"
#include "core/ui/Reporter.h"
#include "engine/input/PointerListener.h"
#include "engine/scene/Node.h"

namespace Tolva {

enum class MaskRelay { Press = 1, DragOver = 2, Click = 3 };

class MatchMaskIcon final : public Component, public PointerListener, public Reporter {
public:
    ControlMatchItem item;

    void OnPress(bool isDown) override { Raise(MaskRelay::Press, {.isTrue = isDown, .obj = item}); }
    void OnDragOver() override { Raise(MaskRelay::DragOver, {.obj = item}); }
    void OnClick() override { Raise(MaskRelay::Click, {.obj = item}); }
    bool KeepsDrags() const override { return true; }
};

}  // namespace Tolva
