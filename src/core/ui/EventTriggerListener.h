// Relays the pointer events of a node's collider to handlers.
#pragma once

#include <functional>

#include "engine/input/PointerListener.h"
#include "engine/scene/Node.h"

namespace Tolva {

class EventTriggerListener final : public Component, public PointerListener {
public:
    using VoidDelegate1 = std::function<void(Node& sender, Vec2 screenPoint)>;

    // The relay on that node, added when missing.
    static Ref<EventTriggerListener> Get(NodeRef node);

    VoidDelegate1 OnClicked;
    VoidDelegate1 OnDown;
    VoidDelegate1 OnEnter;
    VoidDelegate1 OnExit;
    VoidDelegate1 OnUp;

private:
    void OnClick() override { Relay(OnClicked); }
    void OnPress(bool isDown) override { Relay(isDown ? OnDown : OnUp); }
    void OnHover(bool isOver) override { Relay(isOver ? OnEnter : OnExit); }
    void Relay(const VoidDelegate1& handler);
};

}  // namespace Tolva
