/*
 * Looks up the frame among a page's parents on each call and raises the page's events there, so a
 * page needs that parent.
 */
#include "game/home/HomePage.h"

#include "game/home/GameMainUI.h"

namespace Tolva {

GameMainUI& HomePage::Home() const {
    return *GetNode().GetComponentInParent<GameMainUI>();
}

void HomePage::Raise(HomeEvent event, DPSelectedItemEventArgs args) const {
    Home().Raise(event, std::move(args));
}

void HomePage::RaiseOnClick(const Ref<Button>& button, HomeEvent event) {
    button->SetOnClick(WhileAlive([this, event] { Raise(event); }));
}

}  // namespace Tolva
