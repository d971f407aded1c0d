/*
 * Evaluates ease curves and finds them by name. Nine ease-in functions are stored, and the Out and
 * InOut forms are computed from them by mirroring. Both functions rely on Ease listing In, Out and
 * InOut for each family, in the order of the tables here.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace Tolva {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Makes the Back curve dip to about -0.1 near t = 0.42 before it rises.
constexpr float Overshoot = 1.70158f;

// Works on the reversed time, as a ball's hops of growing height. At t = 0.5 the hop is 1.375, so
// the second arc gives 0.765625 and the result is 0.234375. Neighbouring arcs meet at 1, so the
// curve has no jumps.
float BounceIn(float t) {
    const auto arc = [u = 1 - t](float centre, float floor) { return 7.5625f * (u - centre) * (u - centre) + floor; };
    const float hop = (1 - t) * 2.75f;
    if (hop < 1) return 1 - arc(0, 0);
    if (hop < 2) return 1 - arc(1.5f / 2.75f, 0.75f);
    if (hop < 2.5f) return 1 - arc(2.25f / 2.75f, 0.9375f);
    return 1 - arc(2.625f / 2.75f, 0.984375f);
}

// Each family is its ease-in curve; the other two forms are mirror images of it. In the order of the enumeration.
struct Family {
    std::string_view name;
    float (*easeIn)(float);
};
constexpr std::array<Family, 9> Families{{
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((Overshoot + 1) * t - Overshoot); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * Pi / 3); }},
    {"Bounce", BounceIn},
}};
constexpr std::array<std::string_view, 3> Forms{"In", "Out", "InOut"};
constexpr size_t FirstCurve = static_cast<size_t>(Ease::InSine);

}  // namespace

float Evaluate(Ease ease, float progress) {
    // The ends are exact here, which the formulas alone would not give: Expo at 0 would be about
    // 0.001.
    if (progress <= 0 || progress >= 1) return std::clamp(progress, 0.0f, 1.0f);
    if (ease == Ease::Linear) return progress;
    if (ease == Ease::Step) return 0;

    // OutBack has index 19: 19 / 3 = 6 picks Back, and the remainder 1 picks Out.
    const size_t index = static_cast<size_t>(ease) - FirstCurve;
    const auto easeIn = Families.at(index / Forms.size()).easeIn;
    switch (index % Forms.size()) {
    case 0: return easeIn(progress);
    case 1: return 1 - easeIn(1 - progress);
    // Each half is the ease-in at double speed and half height, the second one mirrored. InOutQuad
    // at 0.75 gives 1 - 0.25 / 2 = 0.875.
    default: return progress < 0.5f ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
    }
}

std::optional<Ease> EaseFromName(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Step") return Ease::Step;
    for (size_t index = 0; index < Families.size() * Forms.size(); ++index) {
        const std::string_view form = Forms[index % Forms.size()];
        // "InOutSine" also starts with "In", but the rest, "OutSine", is no family, so the search
        // goes on to the InOut form.
        if (name.starts_with(form) && name.substr(form.size()) == Families[index / Forms.size()].name) {
            return static_cast<Ease>(FirstCurve + index);
        }
    }
    return {};
}

}  // namespace Tolva
