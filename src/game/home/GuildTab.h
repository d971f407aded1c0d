// The home screen's guild tab.
#pragma once

#include "game/home/HomePage.h"

namespace Tolva {

class GuildTab final : public HomePage {
public:
};

}  // namespace Tolva
