// The home screen's ranking tab.
#pragma once

#include "game/home/HomePage.h"

namespace Tolva {

class RankTab final : public HomePage {
public:
};

}  // namespace Tolva
