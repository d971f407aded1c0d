/*
 * Holds a clip rectangle, handed out only while clipping is on, and registers the panel with its
 * node on waking.
 */
#include "engine/widgets/Panel.h"

#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(Panel);

// Giving a size also turns clipping on, so a zero size means an empty clip, not none.
void Panel::SetClipSize(Vec2 size) {
    clipSize_ = size;
    clips_ = true;
}

std::optional<Rect> Panel::GetLocalClip() const {
    return clips_ ? std::optional(Rect::FromCenter(clipOffset_, clipSize_)) : std::nullopt;
}

void Panel::Configure(const Attributes& attributes) {
    attributes.Read("clip", clips_);
    attributes.Read("size", clipSize_);
    attributes.Read("softness", softness_);
}

void Panel::CopyStateFrom(const Component& original) {
    clipOffset_ = static_cast<const Panel&>(original).clipOffset_;
}

void Panel::Awake() {
    GetNode().roles.panel = this;
}

}  // namespace Tolva
