#include "game/controller/DevPanelRouter.h"

namespace Tolva {

// PENDING(later): fill in this router.
void DevPanelRouter::OpenGameToolWindow() {}

}  // namespace Tolva
