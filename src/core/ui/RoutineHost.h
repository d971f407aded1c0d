// The base of the game's own components.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Node.h"

namespace Tolva {

// How a routine started with StartCoroutine<T> came out.
template <class T>
class RoutineResult {
public:
    // The routine calls this and then returns.
    void SetValue(T value) { value_ = std::move(value); }
    // Throws the routine's failure again when it had one.
    T GetValue() const {
        if (failure_) std::rethrow_exception(failure_);
        return value_;
    }

    RoutineHandle routine;
    std::function<void()> onFailure;

private:
    friend class RoutineHost;

    T value_{};
    std::exception_ptr failure_;
};

class RoutineHost : public Component {
public:
    using Component::StartCoroutine;

    // Starts a routine whose value or failure can be read afterwards.
    template <class T>
    std::shared_ptr<RoutineResult<T>> StartCoroutine(std::function<Routine(RoutineResult<T>&)> body) {
        auto result = std::make_shared<RoutineResult<T>>();
        result->routine = StartCoroutine(RunForResult(std::move(body), result));
        return result;
    }

private:
    template <class T>
    static Routine RunForResult(std::function<Routine(RoutineResult<T>&)> body,
                                std::shared_ptr<RoutineResult<T>> result) {
        try {
            co_await body(*result);
        } catch (const std::exception&) {
            result->failure_ = std::current_exception();
            if (result->onFailure) result->onFailure();
            throw;
        }
    }
};

}  // namespace Tolva
