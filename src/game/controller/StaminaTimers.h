// Stamina regeneration and the buffs' countdowns, on the controller's three named timers.
#pragma once

#include <optional>

#include "core/time/DispatcherTimer.h"
#include "game/controller/Router.h"

namespace Tolva {

// Buffs that the game screen shows.
namespace BuffId {
inline constexpr int UnlimitedStamina = 2;
}

class StaminaTimers final : public Router {
public:
    using Router::Router;

    // With the home screen: "LifeTimer" and "BuffTimer", replacing any that run.
    void StartLifeAndBuffTimers();
    // At the end of the controller's start.
    void StartUITimer();

    // Adds the stamina that the time since the last step has earned, and redraws the stamina labels.
    void LifeTimer_Tick();
    void BuffTimer_Tick();
    void UITimer_Tick() {}
    // Draws every buff's countdown; `update` also takes a second off each.
    void SetBuffState(bool update);

    void Retire() override;

private:
    std::optional<DispatcherTimer> LifeTimer, BuffTimer, UITimer;
};

}  // namespace Tolva
