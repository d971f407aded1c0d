/*
 * Turns a widget's size and pivot into its rectangle, and its colours and flags into a paint
 * style. The setters call OnShapeChanged when the value differs, so a derived class can rebuild
 * what depends on the shape; Configure and CopyStateFrom write the fields directly and send no
 * such notice.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

void Widget::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    OnShapeChanged();
}

void Widget::SetPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    OnShapeChanged();
}

Rect Widget::GetLocalRect() const {
    // Relies on Pivot listing its values row by row from TopLeft.
    const int index = static_cast<int>(pivot_);
    // Columns left to right and rows top to bottom, with y growing upwards.
    const int column = index % 3, row = index / 3;
    // TopRight is index 2, so column 2, row 0 and anchor (1, 1): a 100 by 40 widget spans (-100,
    // -40) to (0, 0).
    const Vec2 anchor{static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
    const Vec2 min = -anchor * size_;
    return {min, min + size_};
}

PaintStyle Widget::StyleFor(const PlacedNode& placed) const {
    PaintStyle style = StyleOf(color_, material_, placed);
    style.additive = additive_;
    style.grey = grey_ ? 1.0f : 0.0f;
    return style;
}

void Widget::Configure(const Attributes& attributes) {
    Drawable::Configure(attributes);
    attributes.Read("size", size_);
    attributes.Read("pivot", pivot_,
                    {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
    attributes.Read("color", color_);
    attributes.Read("additive", additive_);
    attributes.Read("grey", grey_);
}

void Widget::CopyStateFrom(const Component& original) {
    const auto& widget = static_cast<const Widget&>(original);
    size_ = widget.size_;
    pivot_ = widget.pivot_;
    color_ = widget.color_;
    grey_ = widget.grey_;
    additive_ = widget.additive_;
    material_ = widget.material_;
}

}  // namespace Tolva
