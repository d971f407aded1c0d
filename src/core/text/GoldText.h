// Gold as the bars show it: whole numbers with group separators.
#pragma once

#include <cstdint>
#include <string>

namespace Tolva {

// 1234567 reads "1,234,567".
inline std::string FormatGold(int64_t gold) {
    std::string digits = std::to_string(gold < 0 ? -gold : gold);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return gold < 0 ? "-" + digits : digits;
}

}  // namespace Tolva
