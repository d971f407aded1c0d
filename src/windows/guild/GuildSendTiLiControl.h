// The ask-for-stamina button of the guild view, and in its place the time until the player may ask again.
#pragma once

#include "engine/Widgets.h"

namespace Tolva {

class GuildSendTiLiControl final : public Component {
public:
    // Redraws at once; afterwards it redraws itself every second.
    void RefreshWindow();

    void Start() override;
    void Update() override;

private:
    Control<Node> SendObj{this, "SendObj"};
    Control<Node> SendLuckObj{this, "SendLuckObj"};
    Control<Label> SendLuckLabel{this, "SendLuckLabel"};
    float _time = 0;  // Seconds toward the next tick.
};

}  // namespace Tolva
