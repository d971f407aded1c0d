// The two bundles that the game reads at start-up, while the steps fill them.
#pragma once

#include <map>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "tools/packer/tables/SourceTables.h"

namespace Tolva {

class PackContext;

struct BuiltInBundles {
    std::map<std::string_view, Bundle> resources;  // Tables and stories, for each edition.
    Bundle levels;

    void AddTables(const SourceTables& tables);
    // Story scripts keep both languages in one file: `RoleTalk` is English and `RoleTalk.jp` Japanese.
    void AddStories(PackContext& context);
    // Writes both, scrambled, into the folder of every game mode.
    void Write(PackContext& context) const;
};

// The bytes of a bundle's file, scrambled with the run's key.
std::string ScrambledBytes(const PackContext& context, const Bundle& bundle);

}  // namespace Tolva
