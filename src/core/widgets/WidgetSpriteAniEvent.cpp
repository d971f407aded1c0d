/*
 * Animation events arrive by name in OnAnimationEvent, which passes each to the matching method
 * and returns whether it knew the name.
 */
#include "core/widgets/WidgetSpriteAniEvent.h"

#include "core/audio/AudioSeWavManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/CallCopy.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {

TOLVA_COMPONENT(WidgetSpriteAniEvent);

void WidgetSpriteAniEvent::Start() {
    // Until this has found a sprite, SetSprite does nothing.
    if (!sprite) sprite = GetComponent<Sprite>();
}

void WidgetSpriteAniEvent::SetSprite(const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

void WidgetSpriteAniEvent::MyCallBack() {
    CallCopy(action);
}

void WidgetSpriteAniEvent::PlayAudio(const std::string& audio) {
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe(audio);
}

bool WidgetSpriteAniEvent::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "SetSprite") {
        SetSprite(event.argument);
    } else if (event.name == "MyCallBack") {
        MyCallBack();
    } else if (event.name == "PlayAudio") {
        PlayAudio(event.argument);
    } else {
        // SetUpdate is accepted without any action, while an unknown name gives false.
        return event.name == "SetUpdate";
    }
    return true;
}

}  // namespace Tolva
