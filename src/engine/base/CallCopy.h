// Calling a stored handler safely.
#pragma once

#include <utility>

namespace Tolva {

// Handlers often replace or destroy themselves, so the call goes to a copy. An empty handler is skipped.
template <class Handler, class... Args>
void CallCopy(const Handler& handler, Args&&... args) {
    if (const Handler copy = handler) copy(std::forward<Args>(args)...);
}

}  // namespace Tolva
