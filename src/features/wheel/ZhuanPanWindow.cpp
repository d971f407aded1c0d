/*
 * Turns the arrow by tweens and lets the wheel picture follow a drag, two motions that share no
 * state. The enter button starts a long spin or, when isPlay is set, sends the arrow to a nearer
 * angle. isPlay is set when the spin's tween starts and is cleared only by PlayEnd, so it stays
 * set after the arrow has come to rest.
 */
#include "features/wheel/ZhuanPanWindow.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Tolva {
namespace {

constexpr float FixedRewardAngle = 40;
constexpr float FullTurn = 360;
constexpr float DragTurnSeconds = 0.5f;

}  // namespace

TOLVA_COMPONENT(ZhuanPanWindow);

void ZhuanPanWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, WindowEvent::Close);
    EnterBtn->SetOnClick(WhileAlive([this] {
        if (isPlay) return PlayEnd();
        RewardAngle = FixedRewardAngle;
        StartRotation();
    }));
    tex->SetOnPress(WhileAlive([this](bool isDown) {
        if (isDown) {
            StartPos = Input::GetPointerPosition() - Screen::Size() / 2.0f;
            dragAngle_ = tex->GetNode().GetRotation();
        } else {
            Log::Info(fmt::format("{}", tex->GetNode().GetRotation() - dragAngle_));
        }
    }));
    tex->SetOnDrag(WhileAlive([this](Vec2 delta) {
        const float degrees = std::atan2(delta.y, delta.x) * 180.f / std::numbers::pi_v<float>;
        // Shifts the start by whole turns until the way is at most 180 degrees. From 170 to -170
        // the start becomes -190, a turn of 20 instead of 340; the picture looks the same at both
        // starts.
        float from = tex->GetNode().GetRotation();
        // The shortest way round.
        while (degrees - from > 180) from += FullTurn;
        while (degrees - from < -180) from -= FullTurn;
        tex->GetNode().SetRotation(from);
        Tweens().Rotate(tex->GetNode(), degrees, DragTurnSeconds);
    }));
}

void ZhuanPanWindow::InitRewardAngle() {
    RewardAngle = FixedRewardAngle;
    StartRotation();
}

void ZhuanPanWindow::StartRotation() {
    // -(40 + 10 * 360) is -3640 degrees; the full turns only add spin, so the arrow rests where
    // -40 would put it.
    Tweens()
        .Rotate(*ArrowObj, -(RewardAngle + MaxRotationNumber * FullTurn), RotationDuration)
        .OnStart(WhileAlive([this] { isPlay = true; }));
}

void ZhuanPanWindow::PlayEnd() {
    if (!isPlay) return;
    isPlay = false;
    // -(40 + 360) is -400, which points the same way as the end of the long spin.
    Tweens().Rotate(*ArrowObj, -(RewardAngle + FullTurn), RotationDuration);
}

float ZhuanPanWindow::ArrowAngle() const {
    return ArrowObj->GetRotation();
}

}  // namespace Tolva
