#include "game/controller/CardRouter.h"

namespace Tolva {

// PENDING(cast): fill in this router.
void CardRouter::OpenCardDetailWindow(int) {}
void CardRouter::OpenCardStoryTitleWindow(int) {}
void CardRouter::OpenXLDWindow(int) {}

}  // namespace Tolva
