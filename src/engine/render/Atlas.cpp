/*
 * Loads atlases and finds sprites in them. Load turns a path or name into candidate files and
 * returns the first that is cached or can be read. Parse makes a texture page for each stored page
 * and a frame for each entry, so that sprites on one page share its texture.
 */
#include "engine/render/Atlas.h"

#include <vector>

#include "engine/assets/Package.h"
#include "engine/base/Files.h"
#include "engine/base/Shutdown.h"

namespace Tolva {
namespace {

// The folders that hold atlases, tried in order for a bare name.
constexpr std::string_view AtlasFolders[] = {"Atlas/", "MatchThree/Atlas/"};

// Keyed by file, so a bare name and a full path lead to the same atlas. The cache shares
// ownership, which keeps an atlas loaded when nobody else uses it.
std::map<std::filesystem::path, std::shared_ptr<Atlas>> loaded;
const ResetAtShutdown reset{loaded};

std::string BareName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding one wraps to zero, so the whole text is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Load(std::string_view pathOrName) {
    std::vector<std::string> candidates;
    if (pathOrName.find('/') != std::string_view::npos) {
        candidates.emplace_back(pathOrName);
    } else {
        for (const std::string_view folder : AtlasFolders) candidates.push_back(std::string(folder) += pathOrName);
    }
    for (const std::string& path : candidates) {
        const std::filesystem::path file = Package::Resource(path, ArtFile::AtlasExtension);
        if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
        if (const std::optional<std::string> bytes = Files::TryRead(file)) {
            // The right side is evaluated first, so a Parse that throws leaves no empty entry in
            // the cache.
            return loaded[file] = Parse(*bytes, BareName(path), file);
        }
    }
    // A miss is not remembered, so the next call looks for the files again.
    return nullptr;
}

std::shared_ptr<Atlas> Atlas::Parse(std::string_view bytes, std::string name, const std::filesystem::path& file) {
    ArtFile art = ArtFile::Parse(bytes, name);
    auto atlas = std::make_shared<Atlas>();
    atlas->name_ = std::move(name);
    std::vector<std::shared_ptr<TexturePage>> pages;
    for (size_t i = 0; i < art.pages.size(); ++i) {
        TexturePage::Reread reread;
        // Captures a copy of the path, since the function outlives this call.
        if (!file.empty()) reread = [file, i] { return ArtFile::ReadPage(file, i); };
        pages.push_back(std::make_shared<TexturePage>(art.pages[i].size, std::move(art.pages[i].packed),
                                                      fmt::format("{} page {}", atlas->name_, i), std::move(reread)));
    }
    for (const ArtFile::Entry& entry : art.entries) {
        const auto page = static_cast<size_t>(entry.page);
        // If two entries share a name, the later one replaces the earlier.
        atlas->frames_[entry.name] = ImageFrame::From(entry, pages[page], art.pages[page].size);
    }
    return atlas;
}

const std::string& Atlas::GetName() const {
    return name_;
}

bool Atlas::Has(std::string_view sprite) const {
    return frames_.contains(sprite);
}

// The pointer is into the atlas's own map, so the caller must keep the atlas alive while using it.
const ImageFrame* Atlas::Find(std::string_view sprite) const {
    const auto found = frames_.find(sprite);
    return found == frames_.end() ? nullptr : &found->second;
}

}  // namespace Tolva
