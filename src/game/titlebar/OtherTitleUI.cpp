/*
 * Runs the title bar of the screens other than home, where SetType chooses the title picture, the
 * drawing depth and whether a close button shows. Gold is displayed at once, without a count-up.
 */
#include "game/titlebar/OtherTitleUI.h"

#include "core/ui/Pictures.h"
#include "data/player/RoleData.h"

namespace Tolva {
namespace {

struct TypeLook {
    const char* picture;
    int depth;
    bool closes;
};

// Over the shop the bar lies above the shop window, which is drawn at 220 and up.
TypeLook LookOf(OtherTitleType type) {
    switch (type) {
    case OtherTitleType::Card: return {"icon-doll", 1, false};
    case OtherTitleType::Rank: return {"icon-rank", 1, false};
    case OtherTitleType::Guild: return {"icon-team", 120, false};
    case OtherTitleType::Shop: return {"icon-shop", 220, false};
    case OtherTitleType::MatchShop: return {"icon-shop", 220, true};
    }
    // A null picture marks a type without a look of its own.
    return {nullptr, 0, false};
}

}  // namespace

TOLVA_COMPONENT(OtherTitleUI);

void OtherTitleUI::SetType(OtherTitleType value) {
    type = value;
    const TypeLook look = LookOf(value);
    // The type is stored even so, but the picture, depth and close button stay as the previous
    // type left them.
    if (!look.picture) return;
    Global::GetTexture2D(titleTexture, look.picture, "Language/Texture/");
    GetNode().SetDepth(look.depth);
    CloseBtn->SetActive(look.closes);
}

void OtherTitleUI::RefreshUI() {
    RaiseOnClick(CloseBtn, TitleBarEvent::Third);
}

void OtherTitleUI::RefreshWindow() {
    if (HasPlayer()) ShowGold(Player().Gold);
}

void OtherTitleUI::RefreshGold() {
    if (HasPlayer()) ShowGold(Player().Gold);
}

}  // namespace Tolva
