#include "engine/widgets/Picture.h"

#include "engine/base/Faults.h"
#include "engine/render/Texture.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

Vec2 Picture::GetNaturalSize() const {
    return texture_ ? texture_->GetSize() : Vec2{0, 0};
}

void Picture::Configure(const Attributes& attributes) {
    ImageWidget::Configure(attributes);
    if (const std::string* picture = attributes.Find("picture")) {
        texture_ = Texture::Load(*picture);
        if (!texture_) Faults::ReportMissing("picture", *picture);
    }
}

void Picture::CopyStateFrom(const Component& original) {
    ImageWidget::CopyStateFrom(original);
    texture_ = static_cast<const Picture&>(original).texture_;
}

void Picture::Draw(Painter&, const PlacedNode&) {}

}  // namespace Tolva
