#include "game/controller/Downloads.h"

namespace Tolva {

// PENDING(net): fill in this router.
void Downloads::SendGetMailList() {}
void Downloads::CheckRankPlayerMiniData() {}
void Downloads::CheckRankGuildMiniData() {}

}  // namespace Tolva
