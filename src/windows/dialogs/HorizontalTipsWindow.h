// A line of messages that runs across the screen from right to left, one after another.
#pragma once

#include <deque>
#include <string>

#include "core/ui/UserControl.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class HorizontalTipsWindow final : public UserControl {
public:
    // Puts a text on the line at once, outside the queue.
    void SetTipsLabelValue(const std::string& value);

    // Played in order once the window is shown; it raises 0 when the last has run across.
    std::deque<std::string> MessageList;

    Control<Label> tipsLabel{this, "tipsLabel"};
    Vec2 StartPos{760, 0};
    Vec2 EndPos{-760, 0};  // Recomputed for each message from the screen's width in pixels.

private:
    void Start() override;
    Routine PlayMessages();
};

}  // namespace Tolva
