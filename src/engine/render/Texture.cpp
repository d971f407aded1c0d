#include "engine/render/Texture.h"

#include "engine/assets/Package.h"
#include "engine/base/Files.h"
#include "engine/render/ArtFile.h"

namespace Tolva {

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    const std::optional<std::string> bytes = Files::TryRead(Package::Resource(path, ArtFile::PictureExtension));
    if (!bytes) return nullptr;
    const ArtFile art = ArtFile::Parse(*bytes, path);
    auto texture = std::make_shared<Texture>();
    texture->name_ = std::string(path);
    if (!art.entries.empty()) texture->size_ = art.entries.front().size;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view /*bytes*/, std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->name_ = std::move(name);
    return texture;
}

const std::string& Texture::GetName() const {
    return name_;
}

Vec2 Texture::GetSize() const {
    return size_;
}

}  // namespace Tolva
