// A frame animation that starts again from its first frame at a fixed period, whether or not it has finished.
#pragma once

#include "engine/widgets/SpriteAnimation.h"

namespace Tolva {

// Template: as a SpriteAnimation, with AniFramerate="30" WaitNextPlayTime="0.2".
class SpriteAni final : public SpriteAnimation {
public:
    int AniFramerate = 30;
    float WaitNextPlayTime = 0.2f;

    void StartPlay();
    void StopPlay();

    void Configure(const Attributes& attributes) override;
    void OnEnable() override;

private:
    Routine RestartEveryPeriod();

    RoutineHandle restarting_;
};

}  // namespace Tolva
