// The player record as it is stored in the preferences and read back at start-up.
#include "data/player/RoleData.h"
#include "engine/base/Json.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

const FuzzTarget record{"record", [](std::string_view bytes) {
                            const std::optional<RoleData> stored = RoleData::TryRead(bytes);
                            if (!stored) return;
                            (void)stored->GetCardList();
                            // A record that reads must save and read again as itself.
                            const std::optional<RoleData> again = RoleData::TryRead(ToJsonTree(*stored).ToString());
                            FuzzTarget::Expect(again.has_value(), "a record that was read reads again once saved");
                        }};

}  // namespace
}  // namespace Tolva
