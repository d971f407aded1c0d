/*
 * Keeps opened windows by name in the order they were added. DelLastWindow undoes one thing per
 * call: an active notice view first, then the newest window, then the return action.
 */
#include "core/ui/WindowStack.h"

#include "core/Global.h"
#include "core/Super.h"
#include "core/ui/UserControl.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Shutdown.h"

namespace Tolva::Global {

std::function<void()> ReturnCallBack;

namespace {

OrderedMap<std::string, Ref<Node>> WindowDict;
const ResetAtShutdown reset{WindowDict, ReturnCallBack};

}  // namespace

void AddWindow(const std::string& name, NodeRef window) {
    // Dropping the old entry first also puts a reopened name at the end of the order, so it counts
    // as the newest.
    DelWindow(name);
    WindowDict.Add(name, window);
}

void DelWindow(const std::string& name) {
    const Ref<Node>* recorded = WindowDict.Find(name);
    if (!recorded) return;
    if (*recorded) (*recorded)->Destroy();
    WindowDict.erase(name);
}

int DelLastWindow() {
    if (NoticeUrlWindow && NoticeUrlWindow->GetNode().IsActiveInHierarchy()) {
        Super::CloseNoticeDetailWindow();
        return 1;
    }
    if (!WindowDict.empty()) {
        const int count = static_cast<int>(WindowDict.size());
        // A copy, because DelWindow erases the entry that owns this key while still using the
        // name.
        const std::string last = std::prev(WindowDict.end())->first;
        DelWindow(last);
        return count;
    }
    if (ReturnCallBack) {
        // Run from a copy, so the action may replace ReturnCallBack without destroying itself
        // midway.
        const std::function<void()> action = ReturnCallBack;
        action();
        return 1;
    }
    return -1;
}

}  // namespace Tolva::Global
