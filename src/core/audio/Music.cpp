#include "core/audio/Music.h"

namespace Tolva::Global {

void StopBgm() {}

}  // namespace Tolva::Global
