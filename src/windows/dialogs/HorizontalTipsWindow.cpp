/*
 * Plays the queued messages from a coroutine begun in Start, taking each off the queue as its run
 * begins, and raises Close once the queue is empty. The queue is checked again after each run, so
 * a message added meanwhile still plays.
 */
#include "windows/dialogs/HorizontalTipsWindow.h"

#include "engine/anim/Tween.h"
#include "engine/render/Screen.h"

namespace Tolva {
namespace {

constexpr float CrossingSeconds = 10;
constexpr float PastTheEdge = 100;  // Beyond the screen's width in pixels.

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
        EndPos = {-static_cast<float>(Screen::Width()) - PastTheEdge, 0};
        tipsLabel->SetLocalPosition(StartPos);
        SetTipsLabelValue(MessageList.front());
        MessageList.pop_front();
        // The flag lives in the coroutine's frame, so the reference in the callback holds while
        // the loop below waits.
        bool crossed = false;
        Tweens().MoveLocalX(tipsLabel->GetNode(), EndPos.x, CrossingSeconds).OnComplete([&crossed] { crossed = true; });
        while (!crossed) co_await Wait::NextFrame();
    }
    Raise(WindowEvent::Close);
}

}  // namespace Tolva
