#include "game/controller/MenuRouter.h"

namespace Tolva {

// PENDING(account): fill in this router.
void MenuRouter::OpenMenuWindow() {}

}  // namespace Tolva
