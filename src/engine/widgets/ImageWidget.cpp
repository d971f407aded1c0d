#include "engine/widgets/ImageWidget.h"

#include "engine/templates/Attributes.h"

namespace Tolva {

void ImageWidget::MakePixelPerfect() {
    if (!fit_) SetSize(GetNaturalSize());
}

void ImageWidget::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("fill", fill_);
    attributes.Read("fillFrom", fillFrom_, {"Left", "Right", "Bottom", "Top", "Radial"});
    attributes.Read("flipX", flipX_);
    attributes.Read("flipY", flipY_);
    attributes.Read("fit", fit_);
}

void ImageWidget::CopyStateFrom(const Component& original) {
    Widget::CopyStateFrom(original);
    const auto& image = static_cast<const ImageWidget&>(original);
    fill_ = image.fill_;
    fillFrom_ = image.fillFrom_;
    flipX_ = image.flipX_;
    flipY_ = image.flipY_;
    fit_ = image.fit_;
}

}  // namespace Tolva
