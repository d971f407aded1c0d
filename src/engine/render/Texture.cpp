/*
 * Turns picture files into Textures, each a name and a frame on a TexturePage. Load goes by
 * resource path and shares its results through a map, while Decode takes bytes and makes a new
 * Texture on each call. Packed art from either goes through FromArt, which hands the page its
 * pixels still packed.
 */
#include "engine/render/Texture.h"

#include <map>

#include "engine/assets/Package.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"
#include "engine/render/ArtFile.h"

namespace Tolva {
namespace {

// Loaded pictures by file, so that a picture shown twice is decoded once. Holders keep theirs past a reset.
std::map<std::filesystem::path, std::shared_ptr<Texture>> loaded;
const ResetAtShutdown reset{loaded};

// With the `file` that the bytes came from, the page lets go of its packed pixels once uploaded.
std::shared_ptr<Texture> FromArt(std::string_view bytes, const std::string& name,
                                 const std::filesystem::path& file = {}) {
    ArtFile art = ArtFile::Parse(bytes, name);
    Require(!art.entries.empty(), "The picture {} is empty", name);
    // Only the first entry becomes the texture, and only the page it lies on is kept.
    const ArtFile::Entry& entry = art.entries.front();
    const auto index = static_cast<size_t>(entry.page);
    ArtFile::Page& page = art.pages.at(index);
    TexturePage::Reread reread;
    // File and index are captured by value because the page may call this long after FromArt has
    // returned. Without a file there is no reread, and the page has to keep its packed form.
    if (!file.empty()) reread = [file, index] { return ArtFile::ReadPage(file, index); };
    auto pixels = std::make_shared<TexturePage>(page.size, std::move(page.packed), name, std::move(reread));
    return std::make_shared<Texture>(name, ImageFrame::From(entry, std::move(pixels), page.size));
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    const std::filesystem::path file = Package::Resource(path, ArtFile::PictureExtension);
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    const std::optional<std::string> bytes = Files::TryRead(file);
    // A missing file is not remembered, so the next call looks for it again.
    if (!bytes) return nullptr;
    // The right side runs first, so when FromArt throws, no null entry is left in the map. The
    // exception reaches the caller, whereas Decode turns it into a warning and null.
    return loaded[file] = FromArt(*bytes, std::string(path), file);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, std::string name) {
    try {
        if (bytes.starts_with("TolvaArt")) return FromArt(bytes, name);
        Bitmap bitmap = Bitmap::FromImageFile(bytes);
        // Read before the bitmap is moved into the page.
        const Vec2 size(bitmap.size);
        auto page = std::make_shared<TexturePage>(std::move(bitmap));
        return std::make_shared<Texture>(std::move(name), ImageFrame{.page = std::move(page), .size = size});
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("{} is no picture: {}", name, failure.what()));
        return nullptr;
    }
}

const std::string& Texture::GetName() const {
    return name_;
}

Vec2 Texture::GetSize() const {
    return frame_.size;
}

}  // namespace Tolva
