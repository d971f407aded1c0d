/*
 * Evaluates a short formula by recursive descent. Sum calls Product and Product calls Factor, so *
 * and / bind tighter than + and -, and each takes what it reads off the front of `rest_`. Mistakes
 * travel up as NaN, which becomes an empty result at the end.
 */
#include "engine/templates/Arithmetic.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tolva {
namespace {

// A mistake yields NaN, which every later operation passes on.
constexpr float Invalid = std::numeric_limits<float>::quiet_NaN();
constexpr int MaxNesting = 32;

class Calculator {
public:
    Calculator(std::string_view text, float whole) : rest_(text), whole_(whole) {}

    float All() {
        const float value = Sum(0);
        SkipSpaces();
        // Text left over is a mistake: "2 3" stops after the 2.
        return rest_.empty() ? value : Invalid;
    }

private:
    void SkipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    bool Take(char symbol) {
        SkipSpaces();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    float Sum(int nesting) {
        float value = Product(nesting);
        // Works from the left: "8 - 3 - 2" is 5 - 2 = 3.
        while (true) {
            if (Take('+')) {
                value += Product(nesting);
            } else if (Take('-')) {
                value -= Product(nesting);
            } else {
                return value;
            }
        }
    }

    float Product(int nesting) {
        float value = Factor(nesting);
        while (true) {
            if (Take('*')) {
                value *= Factor(nesting);
            } else if (Take('/')) {
                value /= Factor(nesting);
            } else {
                return value;
            }
        }
    }

    float Factor(int nesting) {
        // Signs and brackets both recurse, so this limits the stack that a long run of them can
        // use.
        if (nesting > MaxNesting) return Invalid;
        if (Take('-')) return -Factor(nesting + 1);
        if (Take('+')) return Factor(nesting + 1);
        if (Take('(')) {
            const float value = Sum(nesting + 1);
            return Take(')') ? value : Invalid;
        }
        float value = Invalid;
        const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
        rest_.remove_prefix(end - rest_.data());
        // With `whole` at 200, "50%" gives 100; without one, `whole_` is NaN and so is the result.
        return Take('%') ? value * whole_ / 100 : value;
    }

    std::string_view rest_;
    float whole_;
};

}  // namespace

std::optional<float> EvaluateArithmetic(std::string_view text, std::optional<float> whole) {
    const float value = Calculator(text, whole.value_or(Invalid)).All();
    // Division by zero gives infinity or NaN, so it also ends as nothing.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace Tolva
