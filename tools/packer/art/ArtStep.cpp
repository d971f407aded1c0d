/*
 * Groups the SVG files into sources, each an atlas folder or a single file of pictures, and bakes
 * each source for the two editions. Drawings are read once per edition, and equal results are
 * written once and shared. Pixels come through the cache drawing by drawing, and a finished atlas
 * is cached again as a whole, so changing one drawing rasterises that one and lays out its atlas
 * anew.
 */
#include "tools/packer/art/ArtStep.h"

#include <map>

#include "engine/base/Faults.h"
#include "tools/packer/PackContext.h"
#include "tools/packer/art/AtlasLayout.h"
#include "tools/packer/art/SvgSource.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

// The cache key of one drawing. The leading number is the version word: raise it when the
// rasterising code changes, or old pixels will be reused.
std::string CacheInputs(const Drawing& drawing) {
    return fmt::format("drawing 1 {} {}x{} {} {}", drawing.name, drawing.pixels.x, drawing.pixels.y, drawing.pageGroup,
                       drawing.svg);
}

std::string PackedPixels(const PackContext& context, const Drawing& drawing) {
    return context.Cache().Get(CacheInputs(drawing), [&] { return Rasterise(drawing).Pack(); });
}

// The folder of the atlas that a file belongs to; empty for a file of pictures.
fs::path AtlasFolder(const fs::path& file, const fs::path& artRoot) {
    // The nearest matching folder wins: art/UI/IconAtlas/small/a.svg belongs to art/UI/IconAtlas.
    // The file must lie below `artRoot`, since the walk ends only there or at a match.
    for (fs::path folder = file.parent_path(); folder != artRoot; folder = folder.parent_path()) {
        if (folder.filename().string().ends_with("Atlas")) return folder;
    }
    return {};
}

std::vector<Drawing> ReadAll(PackContext& context, const std::vector<fs::path>& files, std::string_view edition) {
    std::vector<Drawing> drawings;
    std::map<std::string, fs::path> firstDrawnIn;
    for (const fs::path& file : files) {
        try {
            for (Drawing& drawing : ReadDrawings(file, edition)) {
                // The first drawing of a name is kept; later ones are reported and left out.
                if (const auto [first, isNew] = firstDrawnIn.emplace(drawing.name, file); isNew) {
                    drawings.push_back(std::move(drawing));
                } else {
                    context.Dangling(file, drawing.name, "Already drawn in " + first->second.filename().string());
                }
            }
        } catch (const Fault& fault) {
            // The other files are still read, so one run shows the problems of them all.
            context.Error(file, "", fault.what());
        }
    }
    return drawings;
}

// `source` is an atlas's folder with all its files, or one file of pictures.
void PackSource(PackContext& context, const fs::path& source, const std::vector<fs::path>& files) {
    // A problem found in both passes is noted twice, which the context's sets reduce to one.
    const std::array drawings{ReadAll(context, files, PackEditions[0]), ReadAll(context, files, PackEditions[1])};
    const bool shared = drawings[0] == drawings[1];
    const fs::path resource = fs::path("Resources") / context.NameOf(source, "art");

    // When the editions are equal, a single round writes the file for both.
    for (size_t edition = 0; edition < (shared ? 1 : drawings.size()); ++edition) {
        const auto write = [&](const fs::path& name, std::string_view extension, const std::string& bytes) {
            const std::string path = name.string() + std::string(extension);
            shared ? context.WriteShared(path, bytes) : context.Write(PackEditions[edition], path, bytes);
        };
        if (fs::is_directory(source)) {
            write(resource, ArtFile::AtlasExtension, BakeAtlas(context, drawings[edition]));
            continue;
        }
        // Pictures are named after the drawing, not the file: a drawing "tree" in
        // art/Texture/park.svg is written as Resources/Texture/tree with the picture extension.
        ParallelFor(drawings[edition].size(), [&](size_t index) {
            const Drawing& drawing = drawings[edition][index];
            write(resource.parent_path() / drawing.name, ArtFile::PictureExtension, BakePicture(context, drawing));
        });
    }
}

}  // namespace

std::vector<Bitmap> RasteriseAll(const PackContext& context, const std::vector<Drawing>& drawings) {
    std::vector<Bitmap> bitmaps(drawings.size());
    // The vector has its full size beforehand, so each thread fills an element of its own without
    // a lock.
    ParallelFor(drawings.size(), [&](size_t i) { bitmaps[i] = Bitmap::Unpack(PackedPixels(context, drawings[i])); });
    return bitmaps;
}

std::string BakeAtlas(const PackContext& context, const std::vector<Drawing>& drawings) {
    // The keys are joined in order, so adding, removing, changing or reordering drawings gives
    // another key.
    std::string inputs = "atlas 1";
    for (const Drawing& drawing : drawings) inputs += CacheInputs(drawing);
    return context.Cache().Get(inputs,
                               [&] { return LayOutAtlas(drawings, RasteriseAll(context, drawings)).Serialise(); });
}

std::string BakePicture(const PackContext& context, const Drawing& drawing) {
    // A picture is an ArtFile with one entry and one page of the same size. Only its pixels are
    // cached.
    return ArtFile{{{.name = drawing.name, .pixels = drawing.pixels, .size = drawing.size, .slice = drawing.slice}},
                   {{drawing.pixels, PackedPixels(context, drawing)}}}
        .Serialise();
}

void PackArt(PackContext& context) {
    std::vector<fs::path> sources;
    // Filled completely before ForEach starts. The threads then only read it, through at(), which
    // inserts nothing.
    std::map<fs::path, std::vector<fs::path>> filesOf;
    for (const fs::path& file : context.Sources("art", ".svg")) {
        if (IsSvgLibrary(context.NameOf(file, "art"))) continue;
        const fs::path atlas = AtlasFolder(file, context.Options().content / "art");
        const fs::path source = atlas.empty() ? file : atlas;
        // Keeps each source once, in the order in which its first file was listed.
        if (!filesOf.contains(source)) sources.push_back(source);
        filesOf[source].push_back(file);
    }
    context.ForEach("Art", sources, [&](const fs::path& source) { PackSource(context, source, filesOf.at(source)); });
}

}  // namespace Tolva
