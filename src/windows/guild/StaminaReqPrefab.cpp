/*
 * Fills one row for a stamina ask and shows one of its two buttons, depending on whose ask it is.
 * The handlers read the id from Data when clicked.
 */
#include "windows/guild/StaminaReqPrefab.h"

#include <algorithm>

#include "data/player/RoleData.h"

namespace Tolva {

TOLVA_COMPONENT(StaminaReqPrefab);

void StaminaReqPrefab::InitializeComponent() {
    HelpBtn->SetOnClick(WhileAlive([this] { Raise(StaminaReqEvent::Help, {.IDType = Data.staminaId}); }));
    GetBtn->SetOnClick(WhileAlive([this] { Raise(StaminaReqEvent::Collect, {.IDType = Data.staminaId}); }));
}

void StaminaReqPrefab::InitData(const GuildStaminaMsgData& message) {
    Data = message;
    NameLabel->SetText(message.playerName);
    CountLabel->SetText(std::to_string(message.helpCount) + "/" + std::to_string(message.helpMaxCount));
    // 3 of 5 gives 0.6. A count of 6 of 5 stops at 1, and a maximum of 0 gives an empty bar
    // without dividing.
    CountBar->SetValue(
        message.helpMaxCount > 0
            ? std::clamp(static_cast<float>(message.helpCount) / static_cast<float>(message.helpMaxCount), 0.0f, 1.0f)
            : 0.0f);
    // HasPlayer is tested first, so Player() is not called without one; the ask then counts as
    // another's.
    const bool own = HasPlayer() && message.userId == Player().UserID;
    HelpBtn->SetActive(!own);
    GetBtn->SetActive(own);
}

}  // namespace Tolva
