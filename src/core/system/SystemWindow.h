// How Super makes and removes its windows.
#pragma once

#include <functional>

#include "core/Global.h"
#include "core/ui/Canvas.h"
#include "core/ui/Reporter.h"
#include "core/ui/SceneUtils.h"
#include "engine/base/Faults.h"

namespace Tolva {

// Makes a window from its template, binds its handler and attaches it.
template <class T>
Ref<T> MakeSystemWindow(std::function<void(Ref<T> sender, const DPSelectedItemEventArgs&)> handler,
                        Ref<Canvas> root = Global::Stage) {
    const Ref<T> window = SceneUtils::NEW<T>();
    Require(window, "{} has no template", TypeName(typeid(T)));
    window->DPSelectedItem = [window, handler](Ref<Object>, const DPSelectedItemEventArgs& args) {
        if (handler) handler(window, args);
    };
    root->Children().Add(window);
    return window;
}

// The slot is empty from now on, although the window lasts until the end of the frame.
template <class T>
void CloseSystemWindow(Ref<T>& slot) {
    if (slot) slot->DestroyNode();
    slot = nullptr;
}

}  // namespace Tolva
