// The goods tooltip and the rising goods tips, which the system facade opens over any screen.
#include "core/Super.h"
#include "core/system/SystemWindow.h"
#include "windows/dialogs/GetGoodTipsWindow.h"
#include "windows/dialogs/OnClickWindow.h"

namespace Tolva::Super {
namespace {

Ref<OnClickWindow> onclickWindow;

}  // namespace

void OpenOnClickWindow(NodeRef parent, int type, int id, int count) {
    if (onclickWindow) return;
    Require(parent, "a tooltip needs the item it points at");
    onclickWindow = MakeSystemWindow<OnClickWindow>([](Ref<OnClickWindow> sender, const DPSelectedItemEventArgs& args) {
        if (args.As<WindowEvent>() == WindowEvent::Close) sender->DestroyNode();
    });
    onclickWindow->GetNode().SetPosition(parent->GetPosition());
    onclickWindow->InitWindow(type, id, count);
}

void OpenGetGoodTipsWindow(int index, int goodid, int count) {
    MakeSystemWindow<GetGoodTipsWindow>({})->InitGood(index, goodid, count);
}

}  // namespace Tolva::Super
