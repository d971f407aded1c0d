// A shared set of named sprites packed into few pictures.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ArtFile.h"
#include "engine/render/Texture.h"

namespace Tolva {

class Atlas {
public:
    // By resource path ("Atlas/GoodsAtlas") or bare name ("GoodsAtlas"); null when there is none.
    static std::shared_ptr<Atlas> Load(std::string_view pathOrName);

    // The bare name.
    const std::string& GetName() const;
    bool Has(std::string_view sprite) const;

private:
    std::string name_;
    ArtFile art_;
};

}  // namespace Tolva
