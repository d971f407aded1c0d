// The tab that the home screen shows.
#pragma once

namespace Tolva {

enum class GameMainType { None = 0, Main = 1, CardSelect = 2, ShopUI = 3, GuidUI = 4, RankUI = 5 };

}  // namespace Tolva
