/*
 * Resolves an atlas and an image name, then looks the frame up again at each draw, so a change of
 * either shows without further calls. SetSprite sets the atlas first, because SetSpriteName checks
 * the name against it.
 */
#include "engine/widgets/Sprite.h"

#include "engine/base/Faults.h"
#include "engine/render/Atlas.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(Sprite);

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
    atlas_ = std::move(atlas);
}

void Sprite::SetSpriteName(std::string_view name) {
    spriteName_ = std::string(name);
    // The name is stored even when missing, so it can appear once an atlas that has it is set.
    if (!name.empty() && (!atlas_ || !atlas_->Has(name)))
        Faults::ReportMissing("sprite", (atlas_ ? atlas_->GetName() + "/" : std::string()) + spriteName_);
}

void Sprite::SetSprite(std::string_view path) {
    // The last slash splits: "A/B/coin" is image "coin" of atlas "A/B"; without a slash the atlas
    // stays.
    const size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) {
        const std::string_view atlas = path.substr(0, slash);
        SetAtlas(Atlas::Load(atlas));
        if (!atlas_) Faults::ReportMissing("atlas", atlas);
    }
    SetSpriteName(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Vec2 Sprite::GetNaturalSize() const {
    const ImageFrame* frame = atlas_ ? atlas_->Find(spriteName_) : nullptr;
    return frame ? frame->size : size_;
}

void Sprite::Configure(const Attributes& attributes) {
    ImageWidget::Configure(attributes);
    if (const std::string* sprite = attributes.Find("sprite")) SetSprite(*sprite);
    if (!attributes.Has("size")) SetSize(GetNaturalSize());
}

void Sprite::CopyStateFrom(const Component& original) {
    ImageWidget::CopyStateFrom(original);
    const auto& sprite = static_cast<const Sprite&>(original);
    atlas_ = sprite.atlas_;
    spriteName_ = sprite.spriteName_;
}

void Sprite::Draw(Painter& painter, const PlacedNode& placed) {
    if (const ImageFrame* frame = atlas_ ? atlas_->Find(spriteName_) : nullptr) Paint(painter, placed, *frame);
}

}  // namespace Tolva
