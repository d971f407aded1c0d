// The base of the game's own components.
#pragma once

#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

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

    // The same, one after another with the other routines of this host that share `lockId`, in the order they were
    // started. One that has waited `waitSeconds` for its turn gives up with a failure; with 0 it gives up at once,
    // quietly, when the lock is taken.
    template <class T>
    std::shared_ptr<RoutineResult<T>> StartCoroutine(std::string lockId, float waitSeconds,
                                                     std::function<Routine(RoutineResult<T>&)> body) {
        auto result = std::make_shared<RoutineResult<T>>();
        result->routine = StartCoroutine(RunLocked(std::move(lockId), waitSeconds, std::move(body), result));
        return result;
    }

    // Lock id to the routines that wait for it, the one that runs first.
    std::map<std::string, std::list<const void*>> LockedCoroutineQueue;

private:
    void LeaveLock(const std::string& lockId, const void* routine) {
        const auto found = LockedCoroutineQueue.find(lockId);
        if (found == LockedCoroutineQueue.end()) return;
        found->second.remove(routine);
        if (found->second.empty()) LockedCoroutineQueue.erase(found);
    }
    bool HoldsLock(const std::string& lockId, const void* routine) const {
        const auto found = LockedCoroutineQueue.find(lockId);
        return found != LockedCoroutineQueue.end() && found->second.front() == routine;
    }
    void GiveUpWaiting(const std::string& lockId, float waited, const void* routine);

    template <class T>
    Routine RunLocked(std::string lockId, float waitSeconds, std::function<Routine(RoutineResult<T>&)> body,
                      std::shared_ptr<RoutineResult<T>> result) {
        const void* self = result.get();
        LockedCoroutineQueue[lockId].push_back(self);
        float waited = 0;
        while (!HoldsLock(lockId, self)) {
            if (waitSeconds == 0) {
                LeaveLock(lockId, self);
                co_return;
            }
            if (waited >= waitSeconds) {
                GiveUpWaiting(lockId, waited, self);
                result->failure_ = std::make_exception_ptr(std::runtime_error(LockTimeoutText(lockId, waited)));
                if (result->onFailure) result->onFailure();
                co_return;
            }
            co_await Wait::NextFrame();
            waited += FrameSeconds();
        }
        try {
            co_await body(*result);
        } catch (const std::exception&) {
            LeaveLock(lockId, self);
            result->failure_ = std::current_exception();
            if (result->onFailure) result->onFailure();
            throw;
        }
        LeaveLock(lockId, self);
    }
    std::string LockTimeoutText(const std::string& lockId, float waited) const;
    static float FrameSeconds();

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
