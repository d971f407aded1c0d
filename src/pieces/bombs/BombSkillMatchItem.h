// The card-skill balls. The seven differ only in the blast they launch, which their template names: skill="Two" for
// the blast "SkillTwo". The ball of skill Eight sweeps rows and so starts from the first cell of its row.
#pragma once

#include <string>

#include "board/piece/MatchItem.h"

namespace Tolva {

class BombSkillMatchItem final : public MatchItem {
public:
    int ClearID = 0;

    // Template: skill="Two" .. "Eight".
    void Configure(const Attributes& attributes) override;
    void InitMatchItemHandler() override;
    // Goes off at every blast hit, also when it already has; its hit points stay.
    void BombClear(int id) override;
    // A plain clear only stops it: it stays in its cell until a hit sets it off.
    void NorClear(int ClearColor) override;
    void DestoryItem() override;

    // The pool of its blast: "Skill" + the skill, with "B" while the partner is in its animal form.
    std::string BlastPool() const;

private:
    std::string skill_;
};

}  // namespace Tolva
