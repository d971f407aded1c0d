#include "tools/packer/tables/BuiltInBundles.h"

#include "tools/packer/PackContext.h"

namespace Tolva {

void BuiltInBundles::AddTables(const SourceTables& tables) {
    for (const std::string_view edition : PackEditions) {
        for (const auto& [name, rows] : tables) {
            Json table = Json::Array();
            for (const SourceRow& row : rows) table.Add(row.For(edition));
            resources[edition].Add(name + ".json", table.ToString());
        }
    }
}

void BuiltInBundles::Write(PackContext& context) const {
    for (const std::string folder : {"Files/ResLocal/", "Files/ResTest/", "Files/ResFormal/"}) {
        context.WriteShared(folder + "MatchLevelAB_android.ab", ScrambledBytes(context, levels));
        for (const auto& [edition, bundle] : resources) {
            context.Write(edition, folder + "ResourcesAB_android.ab", ScrambledBytes(context, bundle));
        }
    }
}

std::string ScrambledBytes(const PackContext& context, const Bundle& bundle) {
    const std::string_view key = context.Options().bundleKey;
    return Bundle::Scramble(bundle.ToBytes(), key.empty() ? DefaultBundleKey : key);
}

}  // namespace Tolva
