// Geometry and pooled objects of the board being played, for pieces, effects and overlays.
#pragma once

#include <string_view>

#include "engine/templates/Templates.h"

namespace Tolva {

class BoardStage;
class MatchAutoItem;

namespace MatchTools {

// The size of a cell.
constexpr int GridX = 64;
constexpr int GridY = 64;

// Makes `stage` the board being played.
void ChangeMatchPosition(Ref<BoardStage> stage);
// The board being played; empty without one.
Ref<BoardStage> CurrentStage();

// The board's size in cells; 0 without a board.
int ItemX();
int ItemY();
// The node to which positions on the board are local; empty without a board.
Ref<Node> BoardSpace();
Vec2 CalcPosition(int x, int y, int specialX = 1, int specialY = 1);

// An effect from "MatchThree/MatchEffect/". With a `time` above 0 it returns to its pool by itself. The name "0"
// gives none.
Ref<Node> GetEffectObj(std::string_view poolName, Vec2 pos, float time);
Ref<Node> GetEffectObj(std::string_view poolName, int x, int y, float time);
// An effect that stays until it is recycled, by its component; empty when the effect is missing.
template <class T>
Ref<T> GetEffect(std::string_view poolName, Vec2 pos) {
    const Ref<Node> effect = GetEffectObj(poolName, pos, 0);
    return effect ? effect->GetComponent<T>() : Ref<T>();
}
void PreEffecrObj(std::string_view poolName, int preCount);
// Returns an effect or a piece to the pool it came from, on the board it stands on, and ends its tweens.
void RecyclingPrefabObj(NodeRef go);

// These reach the tiler of the board that the tile stands on.
void SetAutoHoneyIten(MatchAutoItem& tile);
void RemoveAutoHoneyItem(MatchAutoItem& tile);
void SetAutoGridItem(MatchAutoItem& tile);
void RemoveAutoGridItem(MatchAutoItem& tile);

// The seconds that a flight between two points takes.
float CalValDuration(Vec2 target, Vec2 Obj);
// The point of a throw at `t`. It reaches the height of its end at 0.2, and its arc adds `height` at 0.5.
Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);

// Null when there is no such template.
Template GetMatchItemResourcesObj(std::string_view poolName);
Template GetCardObj(std::string_view Name);
Template GetCardAnimalObj(std::string_view Name);
Template GetCardCutInObj(std::string_view Name);

}  // namespace MatchTools
}  // namespace Tolva
