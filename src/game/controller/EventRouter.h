// The windows of the timed events.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class EventRouter final : public Router {
public:
    using Router::Router;

    void OpenZhanLingWindow();
    void OpenDailyMisWindow();
    void OpenActivityCollectWinodw();
    void OpenActivityContinueSuccessWindow();
};

}  // namespace Tolva
