/*
 * Reads reward texts, either as a full list of pairs or as the first pair for display.
 * ParseRewards does the splitting for FirstReward, while ReadShownReward splits for itself, as it
 * keeps the count as text.
 */
#include "data/tables/Rewards.h"

#include "data/tables/Goods.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tolva {

std::vector<GoodsAmount> ParseRewards(std::string_view text) {
    std::vector<GoodsAmount> rewards;
    // Without this test a lone "0" would be logged as a pair that lacks its count.
    if (text.empty() || text == "0") return rewards;
    const std::vector<std::string> numbers = Split(text, ',');
    // Two numbers make a pair: "0,100,900004,2" gives {0, 100} and {900004, 2}, while "0,100,7"
    // gives {0, 100} and a log entry for the 7.
    for (size_t i = 0; i < numbers.size(); i += 2) {
        const auto id = TryParseInt(numbers[i]);
        const auto count = i + 1 < numbers.size() ? TryParseInt(numbers[i + 1]) : std::nullopt;
        if (id && count) {
            rewards.push_back({*id, *count});
        } else {
            Log::Error(fmt::format("奖励格式错误：{}", text));
        }
    }
    return rewards;
}

GoodsAmount FirstReward(std::string_view text) {
    const std::vector<GoodsAmount> rewards = ParseRewards(text);
    Require(!rewards.empty(), "The reward text \"{}\" holds nothing", text);
    return rewards.front();
}

ShownReward ReadShownReward(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() < 2) return {};
    // An id that is not a number is looked up as -1.
    return {Global::GetGoodsDataVO(TryParseInt(parts[0]).value_or(-1)), parts[1]};
}

}  // namespace Tolva
