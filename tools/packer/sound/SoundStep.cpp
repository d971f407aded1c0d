#include "tools/packer/sound/SoundStep.h"

#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/sound/Synthesiser.h"
#include "tools/packer/sound/Tune.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

// Part of the cache key: change it whenever the same source would come out differently.
constexpr std::string_view SoundVersion = "sound 1";

void PackRecipes(PackContext& context, const fs::path& source) {
    const std::string text = Files::Read(source);
    for (const Recipe& recipe : ParseRecipes(text, source.filename().string())) {
        const std::string path = fmt::format("Resources/Audio/Se/{}.wav", recipe.name);
        Require(!context.Wrote(PackEditions[0], path), "the sound '{}' has two recipes", recipe.name);
        const std::string inputs = fmt::format("{}\n{}\n{}", SoundVersion, recipe.name, text);
        context.WriteShared(path, context.Cache().Get(inputs, [&] { return EncodeWav(Synthesise(recipe), 1); }));
    }
}

void PackTune(PackContext& context, const fs::path& source) {
    const std::string notation = Files::Read(source);
    const std::string ogg =
        context.Cache().GetUsingFolder(fmt::format("{}\n{}", SoundVersion, notation),
                                       [&](const fs::path& folder) { return RenderTune(notation, folder); });
    context.WriteShared(fmt::format("Resources/Audio/bgm/{}.ogg", source.stem().string()), ogg);
}

}  // namespace

void PackSound(PackContext& context) {
    context.ForEach("Sound effects", context.Sources("sound", ".txt"),
                    [&](const fs::path& source) { PackRecipes(context, source); });
    context.ForEach("Music", context.Sources("sound", ".abc"),
                    [&](const fs::path& source) { PackTune(context, source); });
}

}  // namespace Tolva
