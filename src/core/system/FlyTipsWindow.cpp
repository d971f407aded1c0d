/*
 * Fits the plate to the tip, lifts the window and raises Close when the lift ends.
 */
#include "core/system/FlyTipsWindow.h"

namespace Tolva {
namespace {

constexpr float Rise = 300;
constexpr float RiseSeconds = 4;
const Vec2 PlateMargin{110, 56};

}  // namespace

TOLVA_COMPONENT(FlyTipsWindow);

void FlyTipsWindow::Start() {
    // The label needs its text by now, since it is measured only here.
    plate_->SetSize(tipsLabel->GetPrintedSize() + PlateMargin);
    Tweens().MoveLocalY(this, GetLocalPosition().y + Rise, RiseSeconds).OnComplete([this] {
        Raise(WindowEvent::Close);
    });
}

}  // namespace Tolva
