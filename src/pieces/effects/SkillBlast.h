// The blast of a card-skill ball: its clip moves a box over the board, and every piece that enters the box takes a
// blast hit, as often as it enters. The seven skills differ only in their templates and sounds.
#pragma once

#include <string>

#include "pieces/effects/BoardEffect.h"

namespace Tolva {

class SkillBlast final : public WaitingEffect {
public:
    // Template: sound="lightball_explode_cat", played as it starts.
    void Configure(const Attributes& attributes) override;
    void InitSkillBomb(MatchManager& board, int x, int y);
    // The end of its clip: ClearSkillTwoBomb and its like.
    void ClearSkillBomb();

private:
    bool OnEffectEvent(const AnimationEvent& event) override;

    std::string sound_;
};

// The box of a card-skill blast, on a child of it.
class TriggerSkill final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tolva
