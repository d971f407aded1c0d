#include "game/controller/ProfileRouter.h"

namespace Tolva {

// PENDING(account): fill in this router.
void ProfileRouter::OpenPlayerInfoWindow() {}
void ProfileRouter::RefreshRoleData() {}

}  // namespace Tolva
