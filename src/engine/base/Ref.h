// Generation-checked handles: a Ref<T> reads as empty once its object is gone, and using an empty one throws.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace Tolva {

// Base of everything a Ref can point at. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Wraps a handler so that it does nothing once this object is gone, for handing to something that may outlive it.
    template <class Handler>
    auto WhileAlive(Handler handler);

    static size_t LiveCount();

protected:
    // Empties every Ref now, for owners that take their objects apart in steps.
    void ExpireRefs() { ++*generation_; }

private:
    template <class T>
    friend class Ref;

    uint32_t* generation_;  // A recycled cell that is never freed, so a stale Ref can always read it.
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

// T may be incomplete wherever a Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (!object) return;
        cell_ = static_cast<const Object*>(object)->generation_;
        generation_ = *cell_;
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // Null when empty. For use within one call; store the Ref, not the pointer.
    T* Get() const { return cell_ && *cell_ == generation_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether it pointed at an object that is gone, as opposed to never pointing at one.
    bool IsStale() const { return object_ && !Get(); }

    T* operator->() const {
        T* object = Get();
        if (!object) ThrowEmptyRef(typeid(T*));
        return object;
    }
    T& operator*() const { return *operator->(); }

    // Empty when the object is no U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    const uint32_t* cell_ = nullptr;
    uint32_t generation_ = 0;
};

template <class Handler>
auto Object::WhileAlive(Handler handler) {
    return [owner = Ref<Object>(this), handler = std::move(handler)]<class... Args>(Args&&... args) mutable
        requires std::invocable<Handler&, Args...>
    {
        if (owner) handler(std::forward<Args>(args)...);
    };
}

}  // namespace Tolva
