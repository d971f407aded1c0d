#include "game/controller/EventRouter.h"

namespace Tolva {

// PENDING(data): fill in this router.
void EventRouter::OpenZhanLingWindow() {}
void EventRouter::OpenDailyMisWindow() {}
void EventRouter::OpenActivityCollectWinodw() {}
void EventRouter::OpenActivityContinueSuccessWindow() {}

}  // namespace Tolva
