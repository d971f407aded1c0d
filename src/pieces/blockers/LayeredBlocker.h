// Single-cell obstacles with hit points. Each hit takes one and shows the next stage of damage; the last clears the
// blocker and frees its cell. The kinds differ only in their looks and in how a blast ends them, which their Kind
// gives.
#pragma once

#include <array>
#include <string_view>

#include "board/piece/MatchItem.h"

namespace Tolva {

class LayeredBlocker : public MatchItem {
public:
    // How a blast hit that takes the last hit point ends the blocker.
    enum class BlastEnd {
        Clear,      // as a colour hit does: "Clear"
        BombClear,  // "BombClear", with the cleared count
    };

    struct Kind {
        // The clip played after a hit, by the hit points left (index 1 to 3); empty for none.
        std::array<std::string_view, 4> hurtLooks{};
        bool hurtSetsIsHeart = true;
        BlastEnd blastEnd = BlastEnd::Clear;
        bool blastUnlocks = false;  // A blast also frees a piece that an effect holds.
        // Shown on the cell as it clears, for the row's AniEffectDelay seconds or, when fixed, for 2 s.
        std::string_view clearEffect;
        bool clearEffectLivesDelay = false;
    };

    explicit LayeredBlocker(const Kind& kind) : kind_(kind) {}

    void InitMatchItemHandler() override;
    void BombClear(int id) override;
    void SetClearState() override;
    void DestoryItem() override;

protected:
    // After a hit that leaves hit points.
    virtual void OnHurt();
    void ShowEffectOnCell(std::string_view effect, float seconds);

private:
    const Kind& kind_;
};

class RockBearMatchItem final : public LayeredBlocker {
public:
    RockBearMatchItem();
    // Its clips' ShowEffect shows stone chips while it stands.
    void ShowDestoryEffect() override;
};

class CurbChainMatchItem final : public LayeredBlocker {
public:
    CurbChainMatchItem();
};

class VaseBigMatchItem final : public LayeredBlocker {
public:
    VaseBigMatchItem();
};

class RockCatMatchltem final : public LayeredBlocker {
public:
    RockCatMatchltem();
};

class PineNutMatchltem final : public LayeredBlocker {
public:
    PineNutMatchltem();
    void InitMatchItemHandler() override;
};

class GoldMatchItem final : public LayeredBlocker {
public:
    GoldMatchItem();
};

// Grows in at set-up and leaves a flower when it is down to one hit point.
class GrassMatchItem final : public LayeredBlocker {
public:
    GrassMatchItem();
    void InitMatchItemHandler() override;
    void SetBombClearState() override;

protected:
    void OnHurt() override;
};

// The shell a tortoise leaves; its goal counts the tortoises.
class TortoiseShellMatchItem final : public LayeredBlocker {
public:
    TortoiseShellMatchItem();
    void SetBombClearState() override { SetClearState(); }
};

// Falls with a bounce of its own that shows how many hit points it has left.
class KuiJaDogSmall final : public LayeredBlocker {
public:
    KuiJaDogSmall();
    void ShowDestoryEffect() override {}

protected:
    std::string_view DropEndState() const override;
};

// Its last hit turns it into the item its row's ParameterInt names, with no goal count of its own.
class TortoiseMatchItem final : public MatchItem {
public:
    // A colour hit follows the same rule: else its last one would leave it clearing for good.
    void NorClear(int ClearColor) override;
    void BombClear(int id) override;
    void DestoryItem() override;

private:
    void Hit(bool unlock);
};

}  // namespace Tolva
