// A tinted rectangle on a node: the base of sprites, pictures and labels.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Tolva {

struct PaintStyle;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Template: size="w,h", pivot="TopLeft", color="#RRGGBBAA", additive="true", grey="true".
class Widget : public Drawable {
public:
    Vec2 GetSize() const { return size_; }
    void SetSize(Vec2 size);
    float GetWidth() const { return size_.x; }
    float GetHeight() const { return size_.y; }
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetHeight(float height) { SetSize({size_.x, height}); }

    // The point of the rectangle that lies on the node.
    Pivot GetPivot() const { return pivot_; }
    void SetPivot(Pivot pivot);
    Rect GetLocalRect() const;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    void SetGrey(bool grey) { grey_ = grey; }
    void SetAdditive(bool additive) { additive_ = additive; }
    Material& GetMaterial() { return material_; }

    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;

protected:
    virtual void OnShapeChanged() {}
    // The colour, grey, blending, dissolve and clip that the widget is drawn with where it is placed.
    PaintStyle StyleFor(const PlacedNode& placed) const;

    Vec2 size_{0, 0};
    Pivot pivot_ = Pivot::Center;
    Color color_ = White;
    bool grey_ = false;
    bool additive_ = false;
    Material material_;
};

}  // namespace Tolva
