// The screens that show the title bar with a heading.
#pragma once

namespace Tolva {

enum class OtherTitleType { Card = 0, Rank = 1, Guild = 2, Shop = 3, MatchShop = 4 };

}  // namespace Tolva
