#include "windows/dialogs/HorizontalTipsWindow.h"

#include "engine/anim/Tween.h"
#include "engine/widgets/UIRoot.h"

namespace Tolva {
namespace {

constexpr float CrossingSeconds = 10;
constexpr float PastTheEdge = 100;  // The text has left the screen before the next one starts.

}  // namespace

TOLVA_COMPONENT(HorizontalTipsWindow);

void HorizontalTipsWindow::SetTipsLabelValue(const std::string& value) {
    tipsLabel->SetText(value);
}

void HorizontalTipsWindow::Start() {
    StartCoroutine(PlayMessages());
}

Routine HorizontalTipsWindow::PlayMessages() {
    while (!MessageList.empty()) {
        EndPos = {-UIRoot::VisibleSize().x - PastTheEdge, 0};
        tipsLabel->SetLocalPosition(StartPos);
        SetTipsLabelValue(MessageList.front());
        MessageList.pop_front();
        bool crossed = false;
        Tweens().MoveLocalX(tipsLabel->GetNode(), EndPos.x, CrossingSeconds).OnComplete([&crossed] { crossed = true; });
        while (!crossed) co_await Wait::NextFrame();
    }
    Raise(WindowEvent::Close);
}

}  // namespace Tolva
