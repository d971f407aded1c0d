// The row of tabs at the foot of the home screen.
#pragma once

#include <array>

#include "game/home/GameMainType.h"
#include "game/home/HomePage.h"

namespace Tolva {

class Animator;

class TabBar final : public HomePage {
public:
    // Lights the tab of the state; None changes nothing.
    void CheckLowerBg(GameMainType state);

private:
    void Awake() override;
    void OnMain();
    void OnCards();
    void OnShop();
    void OnRanking();
    void OnGuild();

    // Ties a page's state to its controls: CheckLowerBg compares the state with the current one
    // and sets the background's animation and the marker from the result.
    struct Tab {
        GameMainType state;
        Control<Button> button;
        Control<Animator> background;
        Control<Node> marker;
    };
    // The background alone is bound as Optional, which is why CheckLowerBg tests it before playing
    // an animation.
    Tab Make(GameMainType state, std::string_view button, std::string_view background, std::string_view marker) {
        return {state, Control<Button>(this, button), Control<Animator>(this, background, Optional),
                Control<Node>(this, marker)};
    }
    // Awake wires the taps by index, so moving an entry here without changing Awake would make a
    // button open another tab's page.
    std::array<Tab, 5> tabs_{{
        Make(GameMainType::Main, "MainBtn", "MainBtnBg", "MainBtnObj"),
        Make(GameMainType::CardSelect, "CardBtn", "CardBtnBg", "CardBtnObj"),
        Make(GameMainType::ShopUI, "ShopBtn", "ShopBtnBg", "ShopBtnObj"),
        Make(GameMainType::GuidUI, "GuildBtn", "GuildBtnBg", "GuildBtnObj"),
        Make(GameMainType::RankUI, "RankBtn", "RankBtnBg", "RankBtnObj"),
    }};
};

}  // namespace Tolva
