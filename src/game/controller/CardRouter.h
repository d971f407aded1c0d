// The windows of a card: its profile, its trust level and its stories.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class CardRouter final : public Router {
public:
    using Router::Router;

    void OpenCardDetailWindow(int cardID);
    void OpenCardStoryTitleWindow(int cardid);
    void OpenXLDWindow(int cardid);
};

}  // namespace Tolva
