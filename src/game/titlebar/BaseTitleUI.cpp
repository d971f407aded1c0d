/*
 * Draws the parts that the title bars share: the stamina icon, its time labels, the gold text and
 * the stamina icons that fly to the bar. The time setters take finished text and decide which
 * labels are visible, while UpdatePlayerState picks the icon from the player's stamina and buff.
 * Derived bars supply the refresh methods, which InitializeComponent calls once the buttons are
 * wired.
 */
#include "game/titlebar/BaseTitleUI.h"

#include "core/text/GoldText.h"
#include "data/player/RoleData.h"
#include "engine/anim/Tween.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "game/home/UIMoveItem.h"
#include "game/titlebar/CurveFlight.h"

namespace Tolva {
namespace {

constexpr std::string_view BarAtlas = "HomeUIAtlas/";

// Keeps the first parts and pads each to two characters: "5:7:9" with 2 parts becomes "05:07".
// Missing parts are not added.
std::string PadParts(const std::string& value, size_t parts) {
    std::vector<std::string> pieces = Split(value, ':');
    if (pieces.size() > parts) pieces.resize(parts);
    for (std::string& piece : pieces) {
        if (piece.size() < 2) piece.insert(0, 2 - piece.size(), '0');
    }
    return Join(pieces, ":");
}

}  // namespace

void BaseTitleUI::InitializeComponent() {
    RaiseOnClick(AddGoldBtn, TitleBarEvent::AddGold);
    RaiseOnClick(addTiLiBtn, TitleBarEvent::AddStamina);
    RefreshUI();
    RefreshGold();
    UpdatePlayerState();
}

void BaseTitleUI::ShowGold(int64_t gold) {
    GoldLabel->SetText(FormatGold(gold));
}

void BaseTitleUI::UpdatePlayerState() {
    if (!HasPlayer()) return;
    const RoleData& player = Player();
    std::string icon = player.TiLi >= player.GetTiLiMax() ? "icon_phys_m"
                       : player.TiLi > 0                  ? "icon_phys"
                                                          : "icon_phys_k";
    // Checked after the count, so that the buff's icon and text win even at 0 stamina.
    if (player.FindBuff(2)) {
        TiLiLabel->SetText("M");
        icon = "icon_phys_m";
    }
    TiLiIcon->SetSprite(std::string(BarAtlas) + icon);
}

void BaseTitleUI::SetTiLiTimeLabel(const std::string& value) {
    TiLiLabel->SetActive(false);
    buffTimeLabel->SetActive(false);
    TiLiFullObj->SetActive(false);
    TiLiTimeLabel->SetActive(true);
    // Only at 0 stamina, or without a player, is the text a time to be cut to two parts; otherwise
    // it is shown as given.
    TiLiTimeLabel->SetText(HasPlayer() && Player().TiLi != 0 ? value : PadParts(value, 2));
    UpdatePlayerState();
}

void BaseTitleUI::SetBuffTiLiTimeLabel(const std::string& value) {
    if (value == "00:00:00") {
        TiLiTimeLabel->SetActive(true);
        UpdatePlayerState();
    } else {
        TiLiTimeLabel->SetActive(false);
        TiLiLabel->SetActive(true);
        TiLiLabel->SetText("M");
        TiLiIcon->SetSprite(std::string(BarAtlas) + "icon_phys_m");
    }
    TiLiFullObj->SetActive(false);
    buffTimeLabel->SetActive(true);
    buffTimeLabel->SetText(PadParts(value, 3));
}

void BaseTitleUI::RefreshTiLi(const std::vector<Ref<Node>>& objects) {
    const Vec2 icon = TiLiIcon->GetPosition();
    for (size_t i = 0; i < objects.size(); ++i) {
        // Flying icons are kept for later calls, and the first is cloned when there are more
        // objects than icons.
        if (i >= TiLiItem.size()) TiLiItem.push_back(Clone(*TiLiItem.front(), TiLiGrid));
        const Ref<Node> flyer = TiLiItem[i];
        flyer->SetPosition(objects[i]->GetPosition());
        const Vec2 start = flyer->GetPosition();
        // The control point has a fixed offset from the bar's icon, so flights from different
        // places all arrive in the same direction.
        const auto points = SampleQuadratic(start, icon + Vec2(-0.3f, -0.6f), icon, 20);
        Tweens().Path(flyer, points, 0.8f).SetEase(Ease::InSine).OnComplete([flyer] {
            if (flyer) flyer->SetActive(false);
        });
        flyer->SetActive(true);
    }
}

}  // namespace Tolva
