// Places its active children in equal cells, in rows from the left and from the top.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Tolva {

// The first cell lies on the grid's node. Template: cell="w,h", columns (0, the default, is a single row; 1 is a
// column), centerX and centerY (centre the cells shown on the node instead).
class Grid final : public Component {
public:
    void Reposition();
    std::vector<Ref<Node>> GetChildList() const;

    Vec2 cellSize{100, 100};
    int columns = 0;
    bool centerX = false;
    bool centerY = false;

    void Configure(const Attributes& attributes) override;
    void Awake() override { Reposition(); }
};

}  // namespace Tolva
