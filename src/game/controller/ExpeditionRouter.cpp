#include "game/controller/ExpeditionRouter.h"

namespace Tolva {

// PENDING(cast): fill in this router.
void ExpeditionRouter::OpenYuanZhengWindow() {}

}  // namespace Tolva
