// What sprites and pictures share: a fill amount, flipping and a natural size.
#pragma once

#include "engine/widgets/Widget.h"

namespace Tolva {

struct ImageFrame;

// The edge a partly filled image grows from; Radial runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

// Template: fill="0.5", fillFrom="Left", flipX, flipY, fit="true" (keeps the image's shape inside the size).
// Without a size it takes its natural one.
class ImageWidget : public Widget {
public:
    float GetFillAmount() const { return fill_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { fill_ = glm::clamp(amount, 0.0f, 1.0f); }

    virtual Vec2 GetNaturalSize() const = 0;
    // Takes the natural size, unless the widget fits its image into a size of its own.
    void MakePixelPerfect();

    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;

protected:
    // Draws the frame over the widget's rectangle: fitted, trimmed, nine-sliced, flipped and filled.
    void Paint(Painter& painter, const PlacedNode& placed, const ImageFrame& frame) const;

    float fill_ = 1;
    FillFrom fillFrom_ = FillFrom::Left;
    bool flipX_ = false;
    bool flipY_ = false;
    bool fit_ = false;
};

}  // namespace Tolva
