// The expedition and its photo album.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class ExpeditionRouter final : public Router {
public:
    using Router::Router;

    void OpenYuanZhengWindow();
};

}  // namespace Tolva
