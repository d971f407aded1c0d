// A small box on its way to the goal counter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pieces/collect/CollectFlight.h"

namespace Tolva {

// The colour word in the sprite names of a small box. Logs an id that is no box.
std::optional<std::string_view> SmallBoxColor(int id);

// The sprite names that a pooled object's template gave it, for a reuse whose id names no look of its own: the
// object shows the template's look then, not the one its last use left on it.
class TemplateLook {
public:
    void Remember(const Controls<Sprite>& sprites);
    void Restore(const Controls<Sprite>& sprites) const;

private:
    std::vector<std::string> names_;
};

class CollectSmallBox final : public CollectFlight {
public:
    void InitCollect(int id, MatchManager& board, Ref<MatchCollectItem> collect);

    void Awake() override { look_.Remember(Sprites); }

private:
    Controls<Sprite> Sprites{this, "Sprites"};  // Two of the box, then its lid.
    TemplateLook look_;
};

}  // namespace Tolva
