/*
 * Gives pieces and effects the geometry, the effect pools and the templates of the board being
 * played. One shared reference, set through ChangeMatchPosition, decides which board that is;
 * without it sizes are 0 and effects are empty. Effects are taken from that board's pools, while
 * recycling and the tile calls go by the board on which the node stands.
 */
#include "board/MatchTools.h"

#include <cmath>

#include <fmt/format.h>

#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/pool/ObjectPoolManager.h"
#include "board/tiles/MatchAutoItem.h"
#include "engine/base/Faults.h"

namespace Tolva::MatchTools {
namespace {

constexpr std::string_view PrefabPath = "MatchThree/Prefabs/";
constexpr std::string_view EffectPath = "MatchThree/MatchEffect/";
constexpr std::string_view NoEffect = "0";
// Bounds of the effect pools: made on demand, and made in advance.
constexpr int EffectPoolBound = 100;
constexpr int PreparedPoolBound = 50;
// Flights take this long for every world unit of distance, plus a constant.
constexpr float SecondsPerUnit = 1.0f / 1000;
constexpr float FlightBase = 0.3f;

// Shared by the calls in this namespace. MatchManager sets it with the stage and clears it in
// Stop.
Ref<BoardStage> current;

// Reports a missing template and still returns the empty one, so callers have to cope with null.
Template LoadTemplate(std::string_view folder, std::string_view name) {
    Template found = Templates::Load(fmt::format("{}{}", folder, name));
    if (!found) Faults::ReportMissing("template", fmt::format("{}{}", folder, name));
    return found;
}

// Makes the pool on first request and finds it by name afterwards. Null means no board, an empty
// name or the name "0".
BaseObjectPool* EffectPool(std::string_view poolName) {
    if (!current || poolName.empty() || poolName == NoEffect) return nullptr;
    ObjectPoolManager& pools = current->Pools();
    if (BaseObjectPool* pool = pools.Find(poolName)) return pool;
    return &pools.CreatObjectPool<BaseObjectPool>(poolName, LoadTemplate(EffectPath, poolName), EffectPoolBound);
}

// Goes by the tile's parents and not by `current`, because a tile may belong to a stage that is
// not the one being played. A tile outside a stage gives null, and the calls below then do
// nothing.
BoardStage* StageOf(const Node& node) {
    return node.GetComponentInParent<BoardStage>().Get();
}

}  // namespace

void ChangeMatchPosition(Ref<BoardStage> stage) {
    current = stage;
}

Ref<BoardStage> CurrentStage() {
    return current;
}

int ItemX() {
    return current ? current->Columns() : 0;
}

int ItemY() {
    return current ? current->Rows() : 0;
}

Ref<Node> BoardSpace() {
    return current ? Ref<Node>(&current->Pools().GetNode()) : Ref<Node>();
}

Vec2 CalcPosition(int x, int y, int specialX, int specialY) {
    return current ? current->CalcPosition({x, y}, specialX, specialY) : Vec2(0);
}

// A null pool gives an empty node, so an item whose effect is "0" needs no test by the caller.
Ref<Node> GetEffectObj(std::string_view poolName, Vec2 pos, float time) {
    BaseObjectPool* pool = EffectPool(poolName);
    return pool ? pool->Get(pos, time) : nullptr;
}

Ref<Node> GetEffectObj(std::string_view poolName, int x, int y, float time) {
    return GetEffectObj(poolName, CalcPosition(x, y), time);
}

void PreEffecrObj(std::string_view poolName, int preCount) {
    if (!current || poolName.empty() || poolName == NoEffect) return;
    // Making a pool in advance only saves time later: an effect that is missing is reported when it is asked for.
    Template stored = Templates::Load(fmt::format("{}{}", EffectPath, poolName));
    if (!stored) return;
    current->Pools().CreatObjectPool<BaseObjectPool>(poolName, std::move(stored), preCount, PreparedPoolBound);
}

void RecyclingPrefabObj(NodeRef go) {
    if (!go) return;
    // A piece has its own way back, so it must be told apart before the general steps for effects.
    if (const Ref<MatchItem> piece = go->GetComponent<MatchItem>()) return piece->Recycle();
    // Ended before the node returns to its pool; a tween left running would go on moving it in its
    // next use.
    KillTweens(go);
    const Ref<ObjectPoolInfo> info = go->GetComponent<ObjectPoolInfo>();
    const Ref<ObjectPoolManager> pools = ObjectPoolManager::Of(*go);
    // Needs both the pool's name on the node and a pool manager for it. A node without either was
    // not pooled and is destroyed below.
    if (info && pools) return pools->RemoveObject(info->poolName, *go);
    go->Destroy();
}

void SetAutoHoneyIten(MatchAutoItem& tile) {
    if (BoardStage* stage = StageOf(tile.GetNode())) stage->AutoTileManager.SetHoneyTileGrid(tile);
}

void RemoveAutoHoneyItem(MatchAutoItem& tile) {
    if (BoardStage* stage = StageOf(tile.GetNode())) stage->AutoTileManager.RemoveHoneyTileGrid(tile);
}

void SetAutoGridItem(MatchAutoItem& tile) {
    if (BoardStage* stage = StageOf(tile.GetNode())) stage->AutoTileManager.SetGridTileGrid(tile);
}

void RemoveAutoGridItem(MatchAutoItem& tile) {
    if (BoardStage* stage = StageOf(tile.GetNode())) stage->AutoTileManager.RemoveGridTileGrid(tile);
}

// A distance of 640 gives 640 / 1000 + 0.3 = 0.94 seconds; two equal points still take 0.3.
float CalValDuration(Vec2 target, Vec2 Obj) {
    return glm::distance(target, Obj) * SecondsPerUnit + FlightBase;
}

// From (0, 0) to (100, 50) with height 40, t = 0.2 gives (20, 75.6): the rise is complete and the
// arc adds 25.6. At 0.5 it is (50, 90), at 1 (100, 50). The arc term is not clamped, so t should
// stay within 0 to 1.
Vec2 Parabola(Vec2 start, Vec2 end, float height, float t) {
    const float x = start.x + (end.x - start.x) * std::clamp(t, 0.0f, 1.0f);
    const float y = start.y + (end.y - start.y) * std::clamp(5 * t, 0.0f, 1.0f) + 4 * height * (t - t * t);
    return {x, y};
}

Template GetMatchItemResourcesObj(std::string_view poolName) {
    return LoadTemplate(PrefabPath, poolName);
}

Template GetCardObj(std::string_view Name) {
    return Templates::Load(fmt::format("MatchThree/MatchCard/{}", Name));
}

Template GetCardAnimalObj(std::string_view Name) {
    return Templates::Load(fmt::format("MatchThree/MatchCardAnimalHead/{}", Name));
}

Template GetCardCutInObj(std::string_view Name) {
    return Templates::Load(fmt::format("MatchThree/MatchCardIn/{}", Name));
}

}  // namespace Tolva::MatchTools
