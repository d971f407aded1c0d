/*
 * Binds a handler to its owner's lifetime and sends reports to it with the reporter as the sender.
 */
#include "core/ui/Reporter.h"

#include "engine/base/CallCopy.h"

namespace Tolva {

void Reporter::ReportTo(Ref<Object> owner, std::function<void(const DPSelectedItemEventArgs&)> handler) {
    DPSelectedItem = [owner, handler = std::move(handler)](Ref<Object>, const DPSelectedItemEventArgs& args) {
        if (owner && handler) handler(args);
    };
}

void Reporter::Raise(const DPSelectedItemEventArgs& args) {
    // Reporter is no Object itself, so the cast goes across to the Object that the concrete class
    // also derives from.
    CallCopy(DPSelectedItem, dynamic_cast<Object*>(this), args);
}

}  // namespace Tolva
