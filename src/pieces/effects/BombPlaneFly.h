// The plane that carries a second bomb: swapped with a rocket it flies to the row or column with most to hit and
// drops two rockets there; swapped with a TNT it drops the blast on a cell that serves a goal. It comes from the
// template "BombPlaneFly", or "BombTNTFly" for a TNT, and goes back to the pool it came from.
#pragma once

#include <optional>

#include "board/model/Cell.h"
#include "pieces/effects/SeekingPlane.h"

namespace Tolva {

class BombPlaneFly final : public SeekingPlane {
public:
    // Without a target for this long it lands where it is, without a hit, so that it never holds the board for good.
    static constexpr float GiveUpAfter = 3;

    BombPlaneFly();

    static std::string_view PoolOf(int load);

    // `type` is a CarrierLoad. The pieces' ids are copied: they leave the board meanwhile.
    void InitFly(MatchManager& board, int type, MatchItem& sweet1, MatchItem& sweet2);
    void ToFindPlaneFly() override;
    void ClearTargetItem() override;
    void SetTargetMatchItem(MatchItem* item);

private:
    // Seeks only once it has taken off.
    void Seek() override;
    void Arrive() override { SetAni("HorPlaneFlyDown"); }
    // Back to the pool without dropping anything.
    void End();
    void ShowCarried(const Ref<Sprite>& sprite, const MatchItem& piece);

    Control<Sprite> sprite01{this, "sprite01"};
    Control<Sprite> sprite02{this, "sprite02"};
    int sweet1Id = 0;
    int sweet2Id = 0;
    int FlyType = 0;
    // The cell chosen stays the target whatever becomes of the piece that stood there: the plane lands on it.
    std::optional<Cell> target_;
    int count = 0;  // Searches made.
    float seeking_ = 0;
};

}  // namespace Tolva
