// Obstacles of several cells whose hit points live on the head and which leave something behind, or run through
// stages: the rabbit lays grass around itself, the big dog throws three small dogs, the slot machine turns up a reward
// and throws three of it, and the duck's chess board loses its pieces before its flag stage.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "board/piece/MatchItem.h"

namespace Tolva {

class SpawningObstacle : public MatchItem {
public:
    // Either kind of hit lands once on the head; the kinds that take a match otherwise override NorClear.
    void NorClear(int /*ClearColor*/) override { SharedHit(true); }
    void BombClear(int /*id*/) override { SharedHit(true); }
    void NorClear(int ClearColor, int /*x*/, int /*y*/) override { NorClear(ClearColor); }
    void BombClear(int /*x*/, int /*y*/, int id) override { BombClear(id); }
    void DestoryItem() override;

protected:
    // One hit on the head. With checkHurt, one blast over several cells counts once.
    void SharedHit(bool checkHurt);
    virtual void OnHurt() {}
    // What the removal leaves on the board, before the sweep frees the cells.
    virtual void LeaveBehind() {}
    void ProxiesBoxOff();
    void ShowEffectAt(std::string_view effect, Vec2 position);
    // "Clear" and, at its end, the goal step (when `collect`) and the removal.
    void ClearAndRemove(std::string_view clip, bool collect);
};

// The rabbit's looks, which the two hedges share, by the hit points left.
struct RabbitLook {
    std::string_view clip;
    std::string_view effect;
};

class GrassRabbitMatchltem final : public SpawningObstacle {
public:
    using SpawningObstacle::NorClear;
    void InitMatchItemHandler() override;
    void NorClear(int /*ClearColor*/) override { SharedHit(false); }
    void SetClearState() override;
    // Lays grass over the 4 x 4 cells around it.
    void CreateChildMatchItem();

protected:
    void OnHurt() override;
    void LeaveBehind() override { CreateChildMatchItem(); }
};

class KuiJaDogBig final : public SpawningObstacle {
public:
    void InitMatchItemHandler() override;
    // Only on its head's cell; the goal is counted once, when "Clear" ends.
    void NorClear(int ClearColor) override;
    void NorClear(int /*ClearColor*/, int /*x*/, int /*y*/) override {}
    void SetClearState() override;
    void CreateChildMatchItem();

protected:
    void OnHurt() override;
    void LeaveBehind() override { CreateChildMatchItem(); }
};

// Hedges of the rabbit's looks that do not reel from their hits.
class RabbitHedge : public SpawningObstacle {
public:
    void SetClearState() override;

protected:
    void OnHurt() override;
};

class Test21 final : public RabbitHedge {
public:
    void InitMatchItemHandler() override;
    void CreateChildMatchItem();

protected:
    void LeaveBehind() override;
};

class Test22 final : public RabbitHedge {
public:
    void InitMatchItemHandler() override;
};

// One reward of a slot machine: the item it throws and the cards that show it.
class LaohujiItem final : public Component {
public:
    int id = 0;
    Controls<Animator> aniLists{this, "aniLists"};

    void Configure(const Attributes& attributes) override { attributes.Read("id", id); }
};

class LaohujiMatchItem final : public SpawningObstacle {
public:
    using SpawningObstacle::NorClear;
    void InitMatchItemHandler() override;
    void InitSpecialItem(MatchItem& item) override { item.SetIsBoxActive(false); }
    // Refused while its shutter is down.
    void NorClear(int /*ClearColor*/) override;
    void SetClearState() override;

protected:
    void OnHurt() override;

private:
    Routine WaitTime();
    void FlipCard();

    Controls<LaohujiItem> LaoHuiji{this, "LaoHuiji"};
    bool canNear = false;
    int index = 0;
    int RId = 0;
};

// One chess piece on the duck's board; knocked off, it breaks into its kind's pieces.
class HeiqiItem final : public Component {
public:
    static constexpr int Knight = 1;
    static constexpr int Pawn = 0;

    int type = Pawn;
    Control<Animator> ani{this, {}};

    void Configure(const Attributes& attributes) override { attributes.Read("type", type); }
    void SetClearState();
};

class YaZiMatchItem final : public SpawningObstacle {
public:
    using SpawningObstacle::NorClear;
    void InitMatchItemHandler() override;
    // Counts only in the chess stage.
    void NorClear(int /*ClearColor*/) override;
    void SetClearState() override;

protected:
    void OnHurt() override;

private:
    void KnockOff(size_t index);
    void EnterFlagStage();

    Controls<HeiqiItem> chessPieces_{this, "xiangqiList"};
    std::vector<Ref<HeiqiItem>> xiangqiList;  // Those still on the board.
    Control<Collider> box_{this, {}};
    Vec2 boxCenter_{0, 0};  // The template's, restored for each life.
    Vec2 boxSize_{0, 0};
    bool boxRead_ = false;
    bool canNearClear = true;
};

}  // namespace Tolva
