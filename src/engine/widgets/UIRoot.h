// The top of the widget tree: scales UI units down so that the reference height spans two world units.
#pragma once

#include "engine/scene/Node.h"

namespace Tolva {

class UIRoot final : public Component {
public:
    static constexpr float Scale = 2.0f / 1920;

    // The size of the screen in UI units.
    static Vec2 VisibleSize();

    void Configure(const Attributes&) override { SetLocalScale(Scale); }
};

}  // namespace Tolva
