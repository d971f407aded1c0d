/*
 * Gathers tables and stories into one resource bundle for each edition, beside a single levels
 * bundle that the editions share, then writes them out scrambled. Whatever is added after Write
 * does not reach the files.
 */
#include "tools/packer/tables/BuiltInBundles.h"

#include <sstream>

#include "engine/base/Xml.h"
#include "tools/packer/PackContext.h"

namespace Tolva {

// Each table becomes one JSON array in each edition, with its rows resolved for that edition by
// SourceRow::For.
void BuiltInBundles::AddTables(const SourceTables& tables) {
    for (const std::string_view edition : PackEditions) {
        for (const auto& [name, rows] : tables) {
            Json table = Json::Array();
            for (const SourceRow& row : rows) table.Add(row.For(edition));
            resources[edition].Add(name + ".json", table.ToString());
        }
    }
}

void BuiltInBundles::AddStories(PackContext& context) {
    for (const std::filesystem::path& file : context.Sources("stories", ".xml")) {
        for (const std::string_view edition : PackEditions) {
            // Loaded afresh for each edition, because the loop below edits the document in place
            // and drops the other translations.
            pugi::xml_document script = Xml::Load(file);
            for (pugi::xml_node line : script.document_element().children()) {
                std::vector<pugi::xml_attribute> translations;
                for (pugi::xml_attribute attribute : line.attributes()) {
                    const std::string_view name = attribute.name();
                    const size_t dot = name.rfind('.');
                    if (dot == std::string_view::npos) continue;
                    translations.push_back(attribute);
                    // In an edition named jp, `RoleTalk.jp` overwrites `RoleTalk`, or creates it
                    // if the line has none. An edition without a translation keeps the plain
                    // attribute.
                    if (name.substr(dot + 1) != edition) continue;
                    const std::string base(name.substr(0, dot));
                    pugi::xml_attribute target = line.attribute(base.c_str());
                    if (!target) target = line.append_attribute(base.c_str());
                    target.set_value(attribute.value());
                }
                // Removed only after the walk, since removing an attribute during it would break
                // the iteration.
                for (const pugi::xml_attribute attribute : translations) line.remove_attribute(attribute);
            }
            std::ostringstream text;
            script.save(text);
            resources[edition].Add(file.filename().string(), text.str());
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

// The key from the options wins, and DefaultBundleKey stands in when that is empty. Whoever reads
// the file needs the same key.
std::string ScrambledBytes(const PackContext& context, const Bundle& bundle) {
    const std::string_view key = context.Options().bundleKey;
    return Bundle::Scramble(bundle.ToBytes(), key.empty() ? DefaultBundleKey : key);
}

}  // namespace Tolva
