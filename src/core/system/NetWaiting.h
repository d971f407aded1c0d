// The network-wait overlay: a spinner for pending requests, and an invisible input blocker.
#pragma once

#include "engine/scene/Control.h"

namespace Tolva {

class NetWaiting final : public Component {
public:
    Control<Node> NetObj{this, "NetObj"};
    Control<Node> BoxObj{this, "BoxObj"};

    void ShowNetWaiting() { NetObj->SetActive(true); }
    void HideNetWaiting() { NetObj->SetActive(false); }
    // Of overlapping calls, the first to end lifts the blocker.
    void ShowBoxWaiting(float time);

    void Awake() override;
};

}  // namespace Tolva
