// One named image of an atlas, nine-sliced when the image has borders.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/ImageWidget.h"

namespace Tolva {

class Atlas;

// Template: sprite="GoodsAtlas/coin"; "GoodsAtlas/" names only the atlas.
class Sprite : public ImageWidget {
public:
    const std::shared_ptr<Atlas>& GetAtlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<Atlas> atlas);
    const std::string& GetSpriteName() const { return spriteName_; }
    // Keeps the size. An empty name draws nothing; an unknown one is reported as missing.
    void SetSpriteName(std::string_view name);
    // "Atlas/name", or a name in the current atlas.
    void SetSprite(std::string_view path);

    Vec2 GetNaturalSize() const override;
    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;
    void Draw(Painter& painter, const PlacedNode& placed) override;

private:
    std::shared_ptr<Atlas> atlas_;
    std::string spriteName_;
};

}  // namespace Tolva
