/*
 * Loads one texture by name and paints its whole frame; the texture also supplies the widget's
 * size when the template gives none.
 */
#include "engine/widgets/Picture.h"

#include "engine/base/Faults.h"
#include "engine/render/Texture.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(Picture);

Vec2 Picture::GetNaturalSize() const {
    return texture_ ? texture_->GetSize() : size_;
}

void Picture::Configure(const Attributes& attributes) {
    ImageWidget::Configure(attributes);
    if (const std::string* picture = attributes.Find("picture")) {
        texture_ = Texture::Load(*picture);
        if (!texture_) Faults::ReportMissing("picture", *picture);
    }
    // After a failed load GetNaturalSize falls back to size_, so the widget keeps the size it has.
    if (!attributes.Has("size")) SetSize(GetNaturalSize());
}

void Picture::CopyStateFrom(const Component& original) {
    ImageWidget::CopyStateFrom(original);
    texture_ = static_cast<const Picture&>(original).texture_;
}

void Picture::Draw(Painter& painter, const PlacedNode& placed) {
    if (texture_) Paint(painter, placed, texture_->GetFrame());
}

}  // namespace Tolva
