// The hosting rule of the game screen: one window of a kind, made only while none is live.
//
//     WindowSlot<MenuUIWindow> menuUIWindow{*this};
//     menuUIWindow.Open([this](const auto& args) { ... }, [](MenuUIWindow& window) { window.InitWindow(); });
#pragma once

#include <functional>

#include "core/ui/Reporter.h"
#include "core/ui/SceneUtils.h"
#include "game/controller/PlayZone.h"
#include "game/controller/Router.h"

namespace Tolva {

// Reads as the window, which stays live until the end of the frame it is closed in. T may be incomplete in a header.
template <class T>
class WindowSlot : public Ref<T> {
public:
    using Handler = std::function<void(const DPSelectedItemEventArgs&)>;
    using SetUp = std::function<void(T&)>;

    // A recorded window is one that the back key closes.
    explicit WindowSlot(Router& router, SceneUtils::WindowStack stack = SceneUtils::WindowStack::Skip)
        : router_(router), stack_(stack) {}

    // Makes the window, binds the handler, runs the set-up and attaches it. Gives false while one is live.
    bool Open(Handler handler, const SetUp& setUp = {}) {
        if (*this) return false;
        Create(std::move(handler), setUp);
        return true;
    }

    // For a window that can only ask to be closed.
    bool OpenUntilClosed(const SetUp& setUp = {}) { return Open(Closer(), setUp); }

    void Replace(Handler handler, const SetUp& setUp = {}) {
        Close();
        Create(std::move(handler), setUp);
    }

    void Close() {
        if (*this) (*this)->DestroyNode();
    }

    // Live, and not closed in this frame.
    bool IsOpen() const { return *this && !(*this)->GetNode().IsBeingDestroyed(); }

    // The handler that closes the window on id 0 and ignores every other.
    Handler Closer() {
        return [this](const DPSelectedItemEventArgs& args) {
            if (args.As<WindowEvent>() == WindowEvent::Close) Close();
        };
    }

private:
    void Create(Handler handler, const SetUp& setUp) {
        const Ref<T> window =
            stack_ == SceneUtils::WindowStack::Record ? SceneUtils::NEWNEW<T>() : SceneUtils::NEW<T>();
        Require(window, "{} has no template", TypeName(typeid(T)));
        Ref<T>::operator=(window);
        window->ReportTo(router_, std::move(handler));
        // Attached first, so that a window whose set-up fails can still be seen and closed.
        router_.Zone().Root->Add(window);
        if (setUp) setUp(*window);
    }

    Router& router_;
    SceneUtils::WindowStack stack_;
};

}  // namespace Tolva
