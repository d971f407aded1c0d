// Plays one of its animator's motions at random, whenever it is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Control.h"

namespace Tolva {

class Animator;

// Template: beside an Animator; every clip but "Idle" is a candidate.
class RadAnimator final : public Component {
public:
    const std::vector<std::string>& GetCandidates() const { return aniRandomStr; }

    void Start() override;
    void OnEnable() override;

private:
    void PlayRandom();

    Ref<Animator> ani;
    std::vector<std::string> aniRandomStr;
};

}  // namespace Tolva
