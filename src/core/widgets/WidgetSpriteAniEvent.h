// The target of a template's animation events: sets a sprite, runs the owner's action, plays a sound.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Control.h"

namespace Tolva {

class Sprite;
struct AnimationEvent;

// Events: SetSprite with the sprite's name, MyCallBack, PlayAudio with the sound's name.
class WidgetSpriteAniEvent final : public Component {
public:
    std::function<void()> action;

    void SetSprite(const std::string& name);
    void MyCallBack();
    void PlayAudio(const std::string& audio);

    void Start() override;
    bool OnAnimationEvent(const AnimationEvent& event) override;

private:
    Ref<Sprite> sprite;
};

}  // namespace Tolva
