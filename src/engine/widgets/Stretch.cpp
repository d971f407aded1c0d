#include "engine/physics/Collider.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"

namespace Tolva {

// Keeps its node's widget, collider and clip as large as the screen, less the template's inset="w,h".
// axes="X" or "Y" stretches one way only; cover="true" keeps the widget's shape and lets it overhang.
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
        if (UIRoot::VisibleSize() != applied_) Apply();
    }

private:
    enum class Axes { Both, X, Y };

    Vec2 Stretched(Vec2 size) const {
        const Vec2 room = applied_ - inset_;
        if (cover_ && size.x > 0 && size.y > 0) return size * glm::max(room.x / size.x, room.y / size.y);
        return {axes_ == Axes::Y ? size.x : room.x, axes_ == Axes::X ? size.y : room.y};
    }

    void Apply() {
        applied_ = UIRoot::VisibleSize();
        if (const auto widget = GetComponent<Widget>()) widget->SetSize(Stretched(widget->GetSize()));
        if (const auto collider = GetComponent<Collider>(); collider && !GetComponent<Widget>()) {
            collider->SetSize(Stretched(collider->GetSize()));
        }
        if (const auto panel = GetComponent<Panel>(); panel && panel->GetLocalClip()) {
            panel->SetClipSize(Stretched(panel->GetClipSize()));
        }
    }

    Vec2 applied_{0, 0};
    Vec2 inset_{0, 0};
    Axes axes_ = Axes::Both;
    bool cover_ = false;
};

TOLVA_COMPONENT(Stretch);

}  // namespace Tolva
