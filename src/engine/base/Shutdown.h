// Puts statics back when the engine shuts down, so that one process can run one game after another.
#pragma once

#include <functional>
#include <type_traits>

namespace Tolva {

// Define one at namespace scope, below the statics it names:  const ResetAtShutdown reset{cache, counter};
// or with code of your own:  const ResetAtShutdown reset{[] { ... }};  A Ref needs none: it empties by itself.
class ResetAtShutdown {
public:
    explicit ResetAtShutdown(std::function<void()> reset) { Register(std::move(reset)); }

    template <class... Statics>
    explicit ResetAtShutdown(Statics&... statics) {
        (Remember(statics), ...);
    }

    static void RunAll();

private:
    template <class T>
    static void Remember(T& variable) {
        Register([&variable, initial = variable] { variable = initial; });
    }

    static void Register(std::function<void()> reset);
};

}  // namespace Tolva
