// A prize wheel: the arrow spins ten turns and stops at the reward angle, and a second tap spins it back once. It
// grants nothing; the wheel picture follows a drag.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class ZhuanPanWindow final : public UserControl {
public:
    void InitRewardAngle();
    void PlayEndReward() {}
    float ArrowAngle() const;
    // Where the last press on the wheel picture was, in pixels from the screen's centre.
    Vec2 GetStartPos() const { return StartPos; }

private:
    void InitializeComponent() override;
    void StartRotation();
    void PlayEnd();

    Control<Button> EnterBtn{this, "EnterBtn"};
    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Node> ArrowObj{this, "ArrowObj"};
    Control<Button> tex{this, "tex"};
    Vec2 StartPos{};
    float dragAngle_ = 0;

    float RewardAngle = 0;  // Degrees.
    static constexpr int MaxRotationNumber = 10;
    static constexpr float RotationDuration = 10;  // Seconds.
    bool isPlay = false;
};

}  // namespace Tolva
