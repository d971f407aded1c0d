// The texture widget: shows one whole picture.
#pragma once

#include <memory>

#include "engine/widgets/ImageWidget.h"

namespace Tolva {

class Texture;

// Template: picture="Texture/MapBg/park".
class Picture : public ImageWidget {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Keeps the size. Null draws nothing.
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    Vec2 GetNaturalSize() const override;
    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;
    void Draw(Painter& painter, const PlacedNode& placed) override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace Tolva
