// Turns the hand-written form of a level (docs/levels.md) into level files.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Tolva {

// The words that a level may use for board items besides their ids.
using ItemLegend = std::map<std::string, int>;

struct CompiledLevel {
    int type = 0;  // With `number`, its place in the level list; 0 for a level that is not listed.
    int number = 0;
    std::vector<Json> boards;
};

// Throws an error that gives the line.
CompiledLevel CompileLevel(std::string_view source, ItemLegend legend);

// Adds the "word=item" entries of a text to a legend.
void ExtendLegend(ItemLegend& legend, std::string_view entries);

}  // namespace Tolva
