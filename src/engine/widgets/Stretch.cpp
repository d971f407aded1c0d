#include "engine/physics/Collider.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"

namespace Tolva {

// Keeps its node's widget, collider and clip as large as the screen, less the template's inset="w,h".
// axes="X" or "Y" stretches one way only; cover="true" keeps the shape, a picture's own once it has one, else the
// widget's, and lets it overhang.
class Stretch final : public Component {
public:
    void Configure(const Attributes& attributes) override {
        attributes.Read("cover", cover_);
        attributes.Read("inset", inset_);
        attributes.Read("axes", axes_, {"Both", "X", "Y"});
    }

    void OnEnable() override { Apply(); }
    void Start() override { Apply(); }

    void LateUpdate() override {
        if (UIRoot::VisibleSize() != applied_ || (cover_ && NaturalShape() != shape_)) Apply();
    }

private:
    enum class Axes { Both, X, Y };

    // A picture's own shape, which covering keeps once the picture has one (a movie's comes with its first frame):
    // the widget's size may still hold the shape of an earlier fit.
    Vec2 NaturalShape() const {
        const auto image = GetComponent<ImageWidget>();
        return image ? image->GetNaturalSize() : Vec2(0, 0);
    }

    Vec2 Stretched(Vec2 size, Vec2 shape) const {
        const Vec2 room = applied_ - inset_;
        if (shape.x <= 0 || shape.y <= 0) shape = size;
        if (cover_ && shape.x > 0 && shape.y > 0) return shape * glm::max(room.x / shape.x, room.y / shape.y);
        return {axes_ == Axes::Y ? size.x : room.x, axes_ == Axes::X ? size.y : room.y};
    }

    void Apply() {
        applied_ = UIRoot::VisibleSize();
        shape_ = NaturalShape();
        if (const auto widget = GetComponent<Widget>()) widget->SetSize(Stretched(widget->GetSize(), shape_));
        if (const auto collider = GetComponent<Collider>(); collider && !GetComponent<Widget>()) {
            collider->SetSize(Stretched(collider->GetSize(), {0, 0}));
        }
        if (const auto panel = GetComponent<Panel>(); panel && panel->GetLocalClip()) {
            panel->SetClipSize(Stretched(panel->GetClipSize(), {0, 0}));
        }
    }

    Vec2 applied_{0, 0};
    Vec2 shape_{0, 0};
    Vec2 inset_{0, 0};
    Axes axes_ = Axes::Both;
    bool cover_ = false;
};

TOLVA_COMPONENT(Stretch);

}  // namespace Tolva
