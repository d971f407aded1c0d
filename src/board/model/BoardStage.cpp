#include "board/model/BoardStage.h"

#include <algorithm>

#include "board/piece/MatchItem.h"
#include "board/pool/ObjectPoolManager.h"
#include "core/screen/ScreenAnchors.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"

namespace Tolva {
namespace {

// How far a shake moves the board, in board units, and how often it swings in a second.
constexpr Vec2 ShakeStrength{20, 20};
constexpr int ShakeVibrato = 50;
constexpr float ShakeRandomness = 180;

}  // namespace

TOLVA_COMPONENT(BoardStage);

void BoardStage::Awake() {
    const Ref<Node> container = Node::Create("ObjectPoolManager", GetNode());
    container->SetLayer(Layers::UI);
    pools_ = container->AddComponent<ObjectPoolManager>();
    // The screen's anchor scales the pieces up; the root takes that back, so that the board stands at the size of
    // the area that holds it, and a shake or a glide of the root moves it in that area's units.
    container->AddComponent<MyMatchUIAnchor>();
    GetNode().SetLocalScale(1 / MyMatchUIAnchor::BoardScale);
}

void BoardStage::InitMatchPosition(MatchData data) {
    matchData = std::move(data);
    GridAll.Reset(Columns(), Rows());
    BomItem1All.Reset(Columns(), Rows());
    ItemAll.Reset(Columns(), Rows());
    TopItemAll.Reset(Columns(), Rows());
}

bool BoardStage::IsSpawner(Cell cell) const {
    return std::ranges::find(CreateGrid, cell) != CreateGrid.end();
}

Vec2 BoardStage::CalcPosition(Cell cell, int specialX, int specialY) const {
    const float half = CellSize / 2;
    return {CellSize * cell.x - Columns() * half + half * specialX,
            Rows() * half - CellSize * cell.y - half * specialY};
}

Vec2 BoardStage::WorldPosition(Cell cell) const {
    return pools_->GetNode().TransformPoint(CalcPosition(cell));
}

ObjectPoolManager& BoardStage::Pools() const {
    return *pools_;
}

void BoardStage::AddBaseMatchItem(MatchItem& item) {
    if (item.Type != MatchType::NORMAL) return;
    std::vector<Ref<MatchItem>>& list = BaseMatchItem[item.MatchID];
    if (std::ranges::find(list, Ref<MatchItem>(item)) == list.end()) list.emplace_back(item);
}

void BoardStage::RemoveBaseMatchItem(MatchItem& item) {
    std::vector<Ref<MatchItem>>* list = BaseMatchItem.Find(item.MatchID);
    if (!list) return Log::Error("未找到该颜色啊啊");
    if (std::erase(*list, Ref<MatchItem>(item)) == 0) Log::Error("未找到该元素啊啊");
}

void BoardStage::AddCollectPointList(MatchItem& item) {
    CollectMatchItemList.emplace_back(item);
}

void BoardStage::AddEnterPointList(MatchItem& item) {
    EnterMatchItem[item.Data ? item.Data->ParameterInt : 0] = item;
}

void BoardStage::AddExitPointList(MatchItem& item) {
    ExitMatchItem[item.MatchID] = item;
}

void BoardStage::DoShakePosition(float waittime) {
    if (isShake) return;
    isShake = true;
    ShakeOptions options{.strength = ShakeStrength,
                         .vibrato = ShakeVibrato,
                         .randomness = ShakeRandomness,
                         .snapping = true,
                         .fadeOut = true};
    Tweens().Shake(GetNode(), waittime, options).OnComplete([this] { isShake = false; });
}

}  // namespace Tolva
