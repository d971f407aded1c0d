/*
 * Launches a card skill's blast from the pool that the template's skill and the partner's form
 * select. Configure has to run before InitMatchItemHandler, which insists on a skill name.
 */
#include "pieces/bombs/BombSkillMatchItem.h"

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "pieces/effects/SkillBlast.h"

namespace Tolva {

TOLVA_COMPONENT(BombSkillMatchItem);

namespace {

// The skill whose blast sweeps whole rows from the left edge.
constexpr std::string_view RowSweep = "Eight";

}  // namespace

void BombSkillMatchItem::Configure(const Attributes& attributes) {
    MatchItem::Configure(attributes);
    attributes.Read("skill", skill_);
}

void BombSkillMatchItem::InitMatchItemHandler() {
    Require(!skill_.empty(), "A skill ball's template names its skill, as in skill=\"Two\"");
    ClearID = 0;
    SetIsBoxActive(true);
}

std::string BombSkillMatchItem::BlastPool() const {
    return "Skill" + skill_ + (Board().IsAnimal ? "B" : "");
}

void BombSkillMatchItem::BombClear(int id) {
    ClearID = id;
    MoveControl.canMove = false;
    SetIsBoxActive(false);
    SetBombClearState();
    MatchManager& board = Board();
    board.ShowCardCutIn(0);
    // A row sweep is placed at column 0 of the ball's row, yet InitSkillBomb still gets the ball's
    // own X and Y.
    const Vec2 position = skill_ == RowSweep ? MatchTools::CalcPosition(0, Y) : GetLocalPosition();
    MatchTools::GetEffect<SkillBlast>(BlastPool(), position)->InitSkillBomb(board, X, Y);
}

void BombSkillMatchItem::NorClear(int /*ClearColor*/) {
    // Changes the state only; DestoryItem is not called, so the ball keeps its cell.
    SetStableState(MatchState::ClearBombState);
}

void BombSkillMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
