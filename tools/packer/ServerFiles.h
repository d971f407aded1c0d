// What the local server reads from the package: content/server, and the guild limits outside their bundle.
#pragma once

#include "tools/packer/tables/SourceTables.h"

namespace Tolva {

void PackServerFiles(PackContext& context, const SourceTables& tables);

}  // namespace Tolva
