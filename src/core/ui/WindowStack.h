// The windows that a back key would close, the last opened first. No key is bound to it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/NodeRef.h"

namespace Tolva::Global {

// What going back does when no window is recorded.
extern std::function<void()> ReturnCallBack;

// Destroys a window already recorded under the name.
void AddWindow(const std::string& name, NodeRef window);
void DelWindow(const std::string& name);
// Gives the number of windows recorded before; 1 for the notice view or the return action, -1 when nothing was done.
int DelLastWindow();

}  // namespace Tolva::Global
