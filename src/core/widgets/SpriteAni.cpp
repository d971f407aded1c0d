/*
 * Runs the base animation without looping and leaves the repeating to a coroutine, started with
 * each StartPlay and ended by StopPlay.
 */
#include "core/widgets/SpriteAni.h"

#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(SpriteAni);

void SpriteAni::Configure(const Attributes& attributes) {
    SpriteAnimation::Configure(attributes);
    attributes.Read("AniFramerate", AniFramerate);
    attributes.Read("WaitNextPlayTime", WaitNextPlayTime);
}

void SpriteAni::OnEnable() {
    SpriteAnimation::OnEnable();
    SetLoop(false);
    RebuildFrames();
    StartPlay();
}

void SpriteAni::StartPlay() {
    Play();
    SetFramesPerSecond(AniFramerate);
    // A second StartPlay must not leave the earlier loop restarting the animation beside the new
    // one.
    restarting_.Stop();
    restarting_ = StartCoroutine(RestartEveryPeriod());
}

void SpriteAni::StopPlay() {
    Pause();
    restarting_.Stop();
}

Routine SpriteAni::RestartEveryPeriod() {
    for (;;) {
        // Set again each round, so a changed AniFramerate takes hold at the next restart. At 30
        // frames a second and a 0.2 second period, about 6 frames pass between restarts.
        SetFramesPerSecond(AniFramerate);
        ResetToBeginning();
        co_await Wait::Seconds(WaitNextPlayTime);
        Play();
    }
}

}  // namespace Tolva
