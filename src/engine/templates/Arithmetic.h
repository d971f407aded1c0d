// The sums and products that a template may write in place of a number.
#pragma once

#include <optional>
#include <string_view>

namespace Tolva {

// Numbers, + - * /, brackets, and "N%" of `whole` when one is given. Nothing for any other text.
std::optional<float> EvaluateArithmetic(std::string_view text, std::optional<float> whole = {});

}  // namespace Tolva
