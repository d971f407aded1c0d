// The rows of content/tables and content/texts, in both languages and each with the place it was written.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Tolva {

class PackContext;

struct SourceRow {
    std::filesystem::path file;
    std::string where;
    Json cells;

    // The row with each {"en": ..., "jp": ...} cell replaced by the edition's text.
    Json For(std::string_view edition) const;
};

// By table name. The texts are the table "Languages".
using SourceTables = std::map<std::string, std::vector<SourceRow>>;

// Reports malformed files, repeated ids and cells that lack a language.
SourceTables ReadSourceTables(PackContext& context);

}  // namespace Tolva
