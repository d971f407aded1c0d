// Board files, as the level bundle and the driver's `level FILE.json` hand them to the board.
#include "data/levels/MatchData.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

const FuzzTarget levels{"levels", [](std::string_view bytes) {
                            const MatchData data = Global::GetMatchLevelData(bytes);
                            (void)data;
                        }};

}  // namespace
}  // namespace Tolva
