// A shared set of named sprites packed into few pictures.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ImageFrame.h"
#include "engine/render/Texture.h"

namespace Tolva {

class Atlas {
public:
    // By resource path ("Atlas/GoodsAtlas") or bare name ("GoodsAtlas"); null when there is none. Throws, naming the
    // file, when it is damaged.
    static std::shared_ptr<Atlas> Load(std::string_view pathOrName);
    // From an art file's bytes; `name` is the bare name.
    // With the `file` that the bytes came from, its pages let go of their packed pixels once uploaded.
    static std::shared_ptr<Atlas> Parse(std::string_view bytes, std::string name,
                                        const std::filesystem::path& file = {});

    // The bare name.
    const std::string& GetName() const;
    bool Has(std::string_view sprite) const;
    // Null when the atlas has no such sprite.
    const ImageFrame* Find(std::string_view sprite) const;
    // Sprite names in order, for frame animations.
    const std::map<std::string, ImageFrame, std::less<>>& Frames() const { return frames_; }

private:
    std::string name_;
    std::map<std::string, ImageFrame, std::less<>> frames_;
};

}  // namespace Tolva
