/*
 * Turns the recipe texts into WAV effects and the tune notations into Ogg music, passing both
 * through the pack context's cache so that the result is looked up by its source text. Effects are
 * measured after encoding, and one that misses its level is reported instead of written. The table
 * printer parses the same sources again but measures the files already in the output, so it shows
 * the result of an earlier pack.
 */
#include "tools/packer/sound/SoundStep.h"

#include <algorithm>
#include <iterator>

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
        // Recipe names must be unique across the source files, since the name alone decides the
        // output path.
        Require(!context.Wrote(PackEditions[0], path), "the sound '{}' has two recipes", recipe.name);
        // The whole file's text is in the key because "like" can draw on earlier recipes; an edit
        // anywhere in it therefore renews all its sounds. The name tells apart sounds from the
        // same file.
        const std::string inputs = fmt::format("{}\n{}\n{}", SoundVersion, recipe.name, text);
        const std::string wav = context.Cache().Get(inputs, [&] { return EncodeWav(Synthesise(recipe), 1); });
        // Measuring the decoded WAV judges the rounded samples that will ship, including those
        // that came from the cache.
        if (const std::string problem = LevelProblem(recipe, Measure(DecodeWav(wav))); !problem.empty()) {
            context.Error(source, recipe.name, problem);
            continue;
        }
        context.WriteShared(path, wav);
    }
}

void PackTune(PackContext& context, const fs::path& source) {
    const std::string notation = Files::Read(source);
    // The key leaves out the file's name, so renaming a tune does not change it.
    const std::string ogg =
        context.Cache().GetUsingFolder(fmt::format("{}\n{}", SoundVersion, notation),
                                       [&](const fs::path& folder) { return RenderTune(notation, folder); });
    context.WriteShared(fmt::format("Resources/Audio/bgm/{}.ogg", source.stem().string()), ogg);
}

std::vector<Recipe> AllRecipes(const PackContext& context) {
    std::vector<Recipe> recipes;
    for (const fs::path& source : context.Sources("sound", ".txt")) {
        // Parsing file by file keeps "like" within its own file, as when packing.
        std::ranges::move(ParseRecipes(Files::Read(source), source.filename().string()), std::back_inserter(recipes));
    }
    return recipes;
}

}  // namespace

void PrintSoundTable(const PackContext& context) {
    fmt::print("{:<32} {:>8} {:>10} {:>8}\n", "sound", "peak dB", "loudness", "aim");
    for (const Recipe& recipe : AllRecipes(context)) {
        const fs::path file =
            context.OutputFile(PackEditions[0], fmt::format("Resources/Audio/Se/{}.wav", recipe.name));
        // A sound or tune with no output file gets no row.
        if (!fs::exists(file)) continue;
        const SoundLevels levels = Measure(DecodeWav(Files::Read(file)));
        fmt::print("{:<32} {:>8.1f} {:>10.1f} {:>8.1f}\n", recipe.name, levels.peak, levels.loudness,
                   CommonLoudness + recipe.level);
    }
    for (const fs::path& source : context.Sources("sound", ".abc")) {
        const fs::path file =
            context.OutputFile(PackEditions[0], fmt::format("Resources/Audio/bgm/{}.ogg", source.stem().string()));
        if (!fs::exists(file)) continue;
        const TuneLevels levels = MeasureTune(file);
        // Tunes have no level of their own, so their aim is the same for all.
        fmt::print("{:<32} {:>8.1f} {:>10.1f} {:>8.1f}\n", "music " + source.stem().string(), levels.peak,
                   levels.loudness, MusicLoudness);
    }
}

void PackSound(PackContext& context) {
    context.ForEach("Sound effects", context.Sources("sound", ".txt"),
                    [&](const fs::path& source) { PackRecipes(context, source); });
    context.ForEach("Music", context.Sources("sound", ".abc"),
                    [&](const fs::path& source) { PackTune(context, source); });
}

}  // namespace Tolva
