/*
 * Packs each XML file below content/models as a bundle with a single asset and writes it for both
 * editions.
 */
#include "tools/packer/ModelBundles.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "engine/base/Xml.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/tables/BuiltInBundles.h"

namespace Tolva {
namespace {

// The names under which the game's character view looks for a model.
constexpr const char* ModelFolder = "Files/Live2D/";
constexpr const char* ModelFileSuffix = "_android.ab";
constexpr const char* TemplateAsset = "Live2D.prefab";

}  // namespace

void PackModels(PackContext& context) {
    context.ForEach("Models", context.Sources("models", ".xml"), [&](const std::filesystem::path& file) {
        const std::string text = Files::Read(file);
        // The parsed tree is dropped, since the bundle holds the text as read. What Parse throws
        // is caught by ForEach and noted against this file, before anything is written for it.
        Xml::Parse(text, file.filename().string());
        Bundle bundle;
        bundle.Add(TemplateAsset, text);
        context.WriteShared(ModelFolder + context.NameOf(file, "models") + ModelFileSuffix,
                            ScrambledBytes(context, bundle));
    });
}

}  // namespace Tolva
