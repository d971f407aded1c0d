// Checks that every goods, item, text, card, template, sprite, sound, model and level file that the tables, level files
// and story scripts name exists, and reports each one that does not with the file and row that names it.
#pragma once

#include <vector>

#include "tools/packer/levels/LevelStep.h"
#include "tools/packer/tables/SourceTables.h"

namespace Tolva {

class PackContext;

// Runs after the art, sound and template steps, whose outputs it looks the names up in.
void CheckReferences(PackContext& context, const SourceTables& tables, const std::vector<BoardFile>& boards);

}  // namespace Tolva
