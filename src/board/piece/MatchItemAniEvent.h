// Turns the events of a piece's clips into changes of its state. It stands beside the piece's animator.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Control.h"

namespace Tolva {

class MatchItem;

class MatchItemAniEvent final : public Component {
public:
    // Runs once, at the next MyEndCallBack or SetItemCreateFinish.
    std::function<void()> EndCallBack;

    void SetIsHurt();
    void CheckWuGuKe();
    void SetItemDestoryItem();
    void SetItemCreateFinish();
    void ShowEffect();
    void ShowEffectString(std::string_view effect);
    void SetDepth(int depth);
    void MyEndCallBack();

    void Awake() override;
    bool OnAnimationEvent(const AnimationEvent& event) override;

private:
    void SetIsHurtFinish() {}

    Ref<MatchItem> item;
    Control<Node> itemSprite{this, "itemSprite", Optional};
    Control<Node> itemSprite002{this, "itemSprite002", Optional};
};

}  // namespace Tolva
