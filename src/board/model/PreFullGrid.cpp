/*
 * Parses a spawner's table and draws kinds from it by weight. The three lists are matched by
 * index, which is why an unreadable entry becomes 0 instead of being dropped. CreateCur counts
 * what was drawn by id, and a kind whose count has reached its cap leaves the draw, so a cap of 0
 * rules it out from the start.
 */
#include "board/model/PreFullGrid.h"

#include "core/Super.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

std::vector<int> ParseList(std::string_view text) {
    std::vector<int> values;
    for (const std::string& part : Split(text, '|')) values.push_back(TryParseInt(part).value_or(0));
    return values;
}

}  // namespace

PreFullGrid::PreFullGrid(std::string_view _x, std::string_view _y, std::string_view _ids, std::string_view _max,
                         std::string_view _weights)
    : x(TryParseInt(_x).value_or(0)),
      y(TryParseInt(_y).value_or(0)),
      CreateId(ParseList(_ids)),
      CreateWeight(ParseList(_weights)),
      CreateMax(ParseList(_max)) {
    for (const int id : CreateId) CreateCur[id] = 0;
}

int PreFullGrid::GetRandom(Random& random) {
    CreateIdList.clear();
    CreateWeightList.clear();
    if (CreateMax.size() < CreateId.size() || CreateWeight.size() < CreateId.size()) {
        Super::OpenSuperBoxMessageWindow("表配错了");
        return 0;
    }
    int sum = 0;
    for (size_t i = 0; i < CreateId.size(); ++i) {
        if (CreateMax[i] != NoCap && CreateCur[CreateId[i]] >= CreateMax[i]) continue;
        CreateIdList.push_back(CreateId[i]);
        sum += CreateWeight[i];
        CreateWeightList.push_back(sum);
    }
    if (sum <= 0) return 0;
    const int r = random.Range(1, sum + 1);
    // Picks the first kind whose running total reaches r. Weights 2, 3 and 5 give totals 2, 5 and
    // 10, so r = 4 picks the second.
    for (size_t i = 0; i < CreateIdList.size(); ++i) {
        if (CreateWeightList[i] < r) continue;
        ++CreateCur[CreateIdList[i]];
        return CreateIdList[i];
    }
    return 0;
}

}  // namespace Tolva
