// Throws new pieces onto a running board: each picks a free plain piece, reserves its cells, flies a curve for a
// second and replaces it on landing. Also the sheep of the win streak, which throws them.
#pragma once

#include <vector>

#include "board/model/Cell.h"
#include "board/piece/PieceRef.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Control.h"

namespace Tolva {

class MatchItem;
class MatchManager;

// On the sheep's template: its animator, one launch point for each bomb it throws, and the flag that its "Appear"
// clip raises when it is ready.
class ContinueAni final : public Component {
public:
    Control<Animator> ani{this};
    Controls<Node> obLists{this, "obLists", Optional};
    bool CnCreate = false;

    void InitMatchItem() { CnCreate = true; }
    bool OnAnimationEvent(const AnimationEvent& event) override;
};

class FlyInLauncher {
public:
    static constexpr float FlightSeconds = 1;

    explicit FlyInLauncher(MatchManager& board) : board_(board) {}

    // Pieces that fly in from a board piece; input, gravity and the spawners wait while any is in the air.
    std::vector<PieceRef> FlyPointLists;

    void CreateBoardMatchItem(MatchItem& start, int id, int count);
    void CreateBoardMatchItem(NodeRef start, int id, int count);
    void CreateBoardMatchItemSheep(NodeRef start, int id, int count);

private:
    enum class Form { Piece, Object, Sheep };

    void Throw(Form form, Vec2 startWorld, Cell startCell, int id, int count);
    void Land(Form form, PieceRef flying, PieceRef target, Cell cell, int id);
    void Resume();

    MatchManager& board_;
};

}  // namespace Tolva
