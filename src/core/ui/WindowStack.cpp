#include "core/ui/WindowStack.h"

namespace Tolva::Global {

std::function<void()> ReturnCallBack;

void AddWindow(const std::string&, NodeRef) {}

}  // namespace Tolva::Global
