// Compiles content/levels, and lists the levels in the tables.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/levels/LevelSource.h"
#include "tools/packer/tables/SourceTables.h"

namespace Tolva {

struct BoardFile {
    std::filesystem::path source;
    std::string name;
    Json json;
};

// The names of the board items, as "stone-bear", and the entries of content/levels/legend.txt.
ItemLegend ReadItemLegend(PackContext& context, const SourceTables& tables);

// Adds a "GameMatchLevel" row for each listed level, and sets "InitMaxLevel" unless the sources do.
std::vector<BoardFile> CompileLevels(PackContext& context, SourceTables& tables);

}  // namespace Tolva
