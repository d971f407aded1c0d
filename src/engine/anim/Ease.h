// The standard ease curves.
#pragma once

#include <optional>
#include <string_view>

namespace Tolva {

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps progress from 0 to 1 onto the curve, which starts at 0, ends at 1 and may overshoot between.
float Evaluate(Ease ease, float progress);

std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Tolva
