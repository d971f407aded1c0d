#include "game/controller/MailRouter.h"

namespace Tolva {

// PENDING(net): fill in this router.

}  // namespace Tolva
