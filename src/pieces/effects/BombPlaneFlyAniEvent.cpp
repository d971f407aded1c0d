/*
 * Turns two clip events into widget depths and sounds, and reports other events as not handled.
 */
#include "pieces/effects/BombPlaneFlyAniEvent.h"

#include "core/audio/AudioSeWavManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Sprite.h"
#include "pieces/effects/BombPlaneFly.h"

namespace Tolva {

TOLVA_COMPONENT(BombPlaneFlyAniEvent);

void BombPlaneFlyAniEvent::SetDepth(std::string_view text) {
    if (!obj1s || !obj2s) return;
    const std::vector<std::string> parts = Split(text, ',');
    // Parts after the second are ignored: "3,1,7" works like "3,1", while "3" alone changes
    // nothing.
    if (parts.size() < 2) return;
    const std::optional<int> first = TryParseInt(parts[0]), second = TryParseInt(parts[1]);
    // Both numbers are parsed before either is used, so "3,x" cannot move one bomb and leave the
    // other.
    if (!first || !second) return;
    obj1s->GetNode().SetDepth(*first);
    obj2s->GetNode().SetDepth(*second);
}

void BombPlaneFlyAniEvent::PlayAudio(std::string_view name) {
    // Without an audio manager the event passes silently and still counts as handled.
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe(name);
}

bool BombPlaneFlyAniEvent::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "SetDepth") {
        SetDepth(event.argument);
    } else if (event.name == "PlayAudio") {
        PlayAudio(event.argument);
    } else {
        return false;
    }
    return true;
}

}  // namespace Tolva
