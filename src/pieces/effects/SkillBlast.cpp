/*
 * Ties a pooled blast to a board for one run: the box's touches become clears on that board, and
 * the clip's closing event unties the blast and sends it back to the pool.
 */
#include "pieces/effects/SkillBlast.h"

#include "board/MatchManager.h"
#include "board/piece/MatchItem.h"
#include "pieces/Sounds.h"

namespace Tolva {

TOLVA_COMPONENT(SkillBlast);
TOLVA_COMPONENT(TriggerSkill);

void SkillBlast::Configure(const Attributes& attributes) {
    attributes.Read("sound", sound_);
}

void SkillBlast::InitSkillBomb(MatchManager& board, int /*x*/, int /*y*/) {
    _matchManager = board;
    Sounds::Play(sound_);
    AddWatiingList();
}

void SkillBlast::ClearSkillBomb() {
    // The board reference doubles as the running flag, so a second closing event does nothing.
    if (!_matchManager) return;
    RemoveWaitingList();
    _matchManager = {};
    ReturnToPool();
}

bool SkillBlast::OnEffectEvent(const AnimationEvent& event) {
    // Both ends must match: ClearSkillTwoBomb passes, a bare ClearSkill does not.
    if (!event.name.starts_with("ClearSkill") || !event.name.ends_with("Bomb")) return false;
    ClearSkillBomb();
    return true;
}

void TriggerSkill::OnTriggerEnter(Collider& other) {
    const Ref<SkillBlast> blast = GetNode().GetComponentInParent<SkillBlast>();
    MatchManager* board = blast ? blast->GetBoard() : nullptr;
    const MatchItem* piece = other.GetNode().GetComponent<MatchItem>().Get();
    if (board && piece && piece->StandsOnBoard()) board->SetClearMatchItem(piece->X, piece->Y);
}

}  // namespace Tolva
