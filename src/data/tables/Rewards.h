// Reward texts: goods id and count in pairs, as in "0,100,900004,2".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/RowPtr.h"

namespace Tolva {

struct GoodsDataVO;

struct GoodsAmount {
    int goodsId = 0;
    int count = 0;

    bool operator==(const GoodsAmount&) const = default;
};

// An empty text or "0" holds nothing. A pair with a bad or missing number is logged and skipped.
std::vector<GoodsAmount> ParseRewards(std::string_view text);
// Throws when the text holds nothing.
GoodsAmount FirstReward(std::string_view text);

// The first pair of a reward text as a row shows it: the goods, and its count as it is written.
struct ShownReward {
    RowPtr<GoodsDataVO> goods;  // None when the text holds no pair.
    std::string count;
};

// An id that the goods table lacks also shows the player an error box.
ShownReward ReadShownReward(std::string_view text);

}  // namespace Tolva
