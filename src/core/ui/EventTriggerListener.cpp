/*
 * Finds or adds the relay on a node, and hands handlers that node with the pointer position read
 * during the event.
 */
#include "core/ui/EventTriggerListener.h"

#include "engine/base/CallCopy.h"
#include "engine/input/Input.h"

namespace Tolva {

Ref<EventTriggerListener> EventTriggerListener::Get(NodeRef node) {
    return node->GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::Relay(const VoidDelegate1& handler) {
    CallCopy(handler, GetNode(), Input::GetPointerPosition());
}

}  // namespace Tolva
