// Reward texts: goods id and count in pairs, as in "0,100,900004,2".
#pragma once

#include <string_view>
#include <vector>

namespace Tolva {

struct GoodsAmount {
    int goodsId = 0;
    int count = 0;

    bool operator==(const GoodsAmount&) const = default;
};

// An empty text or "0" holds nothing. A pair with a bad or missing number is logged and skipped.
std::vector<GoodsAmount> ParseRewards(std::string_view text);
// Throws when the text holds nothing.
GoodsAmount FirstReward(std::string_view text);

}  // namespace Tolva
