// The blasts whose box, grown by their clip, hits each cell it reaches once: the TNT's, the converted TNT's, which
// hurts and so spares a piece that is still reeling from a hit, and the larger one of two TNTs swapped together,
// whose inner box hits again at every touch. Each ends at its clip's ClearMySelf.
#pragma once

#include "pieces/effects/BoardEffect.h"

namespace Tolva {

class TNTBomb : public WaitingEffect {
public:
    static constexpr std::string_view Pool = "TNTBomb";

    template <class Kind>
    static void Start(MatchManager& board, Vec2 position, Cell cell) {
        Take<Kind>(Kind::Pool, position)->InitTNTBomb(board, cell.x, cell.y);
    }

    // It acts where it was placed: the cell is not used.
    void InitTNTBomb(MatchManager& board, int x, int y);
    void DestoryItem();

    void OnTriggerEnter(Collider& other) override;

protected:
    virtual std::string_view Clip() const { return "TNTBomb"; }
    virtual void Hit(Cell cell);

private:
    bool OnEffectEvent(const AnimationEvent& event) override;
};

class TNTBomb1 final : public TNTBomb {
public:
    static constexpr std::string_view Pool = "TNTBomb1";

    // The id that a hurting hit passes on.
    static constexpr int HurtId = 1;

protected:
    void Hit(Cell cell) override;
};

class BombBomb final : public TNTBomb {
public:
    static constexpr std::string_view Pool = "BombTNTBombTNT";

    void ClearTNTBomb() { DestoryItem(); }

protected:
    std::string_view Clip() const override { return "BombTNTBombTNT"; }
};

// The inner box of a pair blast: every touch is a hit, so a piece that falls into it is hit as it comes.
class TriggerBomb final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tolva
