#include "engine/render/Atlas.h"

#include "engine/assets/Package.h"
#include "engine/base/Files.h"

namespace Tolva {

std::shared_ptr<Atlas> Atlas::Load(std::string_view pathOrName) {
    const std::string path =
        pathOrName.find('/') == std::string_view::npos ? "Atlas/" + std::string(pathOrName) : std::string(pathOrName);
    const std::optional<std::string> bytes = Files::TryRead(Package::Resource(path, ArtFile::AtlasExtension));
    if (!bytes) return nullptr;
    auto atlas = std::make_shared<Atlas>();
    atlas->name_ = path.substr(path.rfind('/') + 1);
    atlas->art_ = ArtFile::Parse(*bytes, path);
    return atlas;
}

const std::string& Atlas::GetName() const {
    return name_;
}

bool Atlas::Has(std::string_view sprite) const {
    for (const ArtFile::Entry& entry : art_.entries)
        if (entry.name == sprite) return true;
    return false;
}

}  // namespace Tolva
