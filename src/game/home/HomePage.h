// One page of the home screen. The frame shows one at a time, and a page raises its events as the home's own.
#pragma once

#include "core/ui/Reporter.h"
#include "core/ui/RoutineHost.h"
#include "engine/Widgets.h"
#include "game/home/HomeEvent.h"

namespace Tolva {

class GameMainUI;

// A page wakes before the frame does.
class HomePage : public RoutineHost {
protected:
    GameMainUI& Home() const;
    void Raise(HomeEvent event, DPSelectedItemEventArgs args = {}) const;
    void RaiseOnClick(const Ref<Button>& button, HomeEvent event);
};

}  // namespace Tolva
