// Measuring what a subtree shows.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace Tolva {

// The rectangle around the active widgets of `root`'s subtree, in `root`'s own space; none when it has no widget.
// A clipping panel below the root counts as its clip.
std::optional<Rect> WidgetBounds(const Node& root);

}  // namespace Tolva
