// A small box on its way to the goal counter.
#pragma once

#include <optional>
#include <string_view>

#include "pieces/collect/CollectFlight.h"

namespace Tolva {

// The colour word in the sprite names of a small box. Logs an id that is no box.
std::optional<std::string_view> SmallBoxColor(int id);

class CollectSmallBox final : public CollectFlight {
public:
    void InitCollect(int id, MatchManager& board, Ref<MatchCollectItem> collect);

private:
    Controls<Sprite> Sprites{this, "Sprites"};  // Two of the box, then its lid.
};

}  // namespace Tolva
