/*
 * Lays a magnet along its path and shortens it from either end as hits arrive. InitMatchItem needs
 * the proxies in SpLists in path order, since it derives Hp, the segments in Body and the cell of
 * B from them. A hit on an end goes through Advance, which takes a segment and starts the glide,
 * then through Arrive, which updates a_ or b_ and removes the piece at zero hit points. Hp and the
 * size of Body fall together.
 */
#include "pieces/obstacles/CiTieMatchItem.h"

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "engine/physics/Collider.h"

namespace Tolva {

TOLVA_COMPONENT(CiTieMatchItem);

namespace {

constexpr float EndMove = 0.6f;

// Where a cell lies from the head's, in the head's units.
Vec2 CellOffset(Cell cell, Cell head) {
    // Grid y and local y run opposite ways: seen from a head at (2, 3), cell (4, 2) lies at 2 *
    // GridX, 1 * GridY.
    return {static_cast<float>((cell.x - head.x) * MatchTools::GridX),
            static_cast<float>((head.y - cell.y) * MatchTools::GridY)};
}

}  // namespace

void CiTieMatchItem::InitMatchItemHandler() {
    DPSelectedItemHp = [](MatchItem&) {};
}

void CiTieMatchItem::InitMatchItem() {
    canDes = false;
    counted_ = false;
    if (const Ref<Collider> collider = GetNode().roles.collider) collider->SetTouchable(true);
    // Only the clones are destroyed. Body also holds the template's own segment, which the next
    // life uses again.
    for (const Ref<Node>& copy : copies_) {
        if (copy) copy->Destroy();
    }
    copies_.clear();
    Body.clear();
    const int proxies = static_cast<int>(SpLists.size());
    // The last proxy is the cell of B and gets no segment: four proxies give 3 hit points and
    // segments on the first three.
    Hp = proxies - 1;
    a_ = GetCell();
    A->SetLocalPosition({0, 0});
    firstSegment_->GetNode().SetActive(true);
    for (int i = 0; i + 1 < proxies; ++i) {
        Ref<CommonMatchItem> segment = firstSegment_;
        if (i > 0) {
            const Ref<Node> copy = Clone(firstSegment_->GetNode(), parent);
            copies_.push_back(copy);
            segment = copy->GetComponent<CommonMatchItem>();
        }
        const Cell cell = SpLists[i]->GetCell();
        segment->X = cell.x;
        segment->Y = cell.y;
        segment->GetNode().SetActive(true);
        segment->GetNode().SetLocalPosition(CellOffset(cell, a_));
        Body.push_back(segment);
    }
    if (proxies > 0) {
        b_ = SpLists.back()->GetCell();
        B->SetLocalPosition(CellOffset(b_, GetCell()));
    }
    RefreshList();
}

void CiTieMatchItem::TurnTowards(Node& end, Cell from, Cell to) {
    if (from.x == to.x) {
        end.SetRotation(to.y < from.y ? 180 : 0);
    } else if (from.y == to.y) {
        end.SetRotation(to.x < from.x ? -90 : 90);
    }
}

void CiTieMatchItem::RefreshList() {
    if (SpLists.empty()) return;
    const Cell nextToA = SpLists.front()->GetCell();
    const Cell nextToB = SpLists.size() >= 2 ? SpLists[SpLists.size() - 2]->GetCell() : nextToA;
    TurnTowards(*A, a_, Body.empty() ? nextToA : Cell{Body.front()->X, Body.front()->Y});
    TurnTowards(*B, b_, Body.empty() ? nextToB : Cell{Body.back()->X, Body.back()->Y});
}

bool CiTieMatchItem::CanToFind(int x, int y) const {
    return Cell{x, y} == a_ || Cell{x, y} == b_;
}

void CiTieMatchItem::NorClear(int /*ClearColor*/) {
    // Once A has glided off the head's cell, a_ differs from it and this overload ignores further
    // hits.
    if (a_ != GetCell() || Hp <= 0 || Body.empty()) return;
    Advance(true);
    // The head stays on as the magnet's picture; its cell is free at once, and a press there goes to what fills it.
    Board().CreateEmptyItem(X, Y);
    if (const Ref<Collider> collider = GetNode().roles.collider) collider->SetTouchable(false);
}

void CiTieMatchItem::NorClear(int /*ClearColor*/, int x, int y) {
    if (Hp <= 0) return;
    const Cell cell{x, y};
    if (cell == a_ && !Body.empty()) {
        Advance(true);
        // With A off the head's cell, the proxy under it is the first in SpLists. Dropping it
        // keeps the front of the list in step with A's next cell.
        if (!SpLists.empty()) {
            const Ref<MatchItem> under = SpLists.front();
            SpLists.erase(SpLists.begin());
            if (under) under->DestoryItem();
        }
    }
    if (Hp > 0 && cell == b_ && !Body.empty()) {
        Advance(false);
        if (!SpLists.empty()) {
            const Ref<MatchItem> under = SpLists.back();
            SpLists.pop_back();
            if (under) under->DestoryItem();
        }
    }
}

void CiTieMatchItem::Advance(bool endA) {
    --Hp;
    const Ref<CommonMatchItem> segment = endA ? Body.front() : Body.back();
    if (endA) {
        Body.erase(Body.begin());
    } else {
        Body.pop_back();
    }
    const Cell target{segment->X, segment->Y};
    segment->GetNode().SetActive(false);
    if (Hp <= 0 && !counted_) {
        // Tallied and collected once, at the hit that ends it.
        counted_ = true;
        Board().UpdateCurMissionProgress(MatchID, 1);
        Board().CheckIsCollectClear(*this);
    }
    // The end's cell changes only on arrival, so during the 0.6 second glide the cell being
    // entered takes no hit.
    Tweens().MoveLocal(endA ? A : B, CellOffset(target, GetCell()), EndMove).OnComplete([this, endA, target] {
        Arrive(endA, target);
    });
}

void CiTieMatchItem::Arrive(bool endA, Cell cell) {
    (endA ? a_ : b_) = cell;
    if (Hp <= 0) {
        DestoryItem();
    } else {
        RefreshList();
    }
}

void CiTieMatchItem::DestoryItem() {
    if (canDes) return;
    canDes = true;
    MatchItem::DestoryItem();
    for (const Ref<MatchItem>& proxy : SpLists) {
        // Proxies eaten on the way have left the list already. With four proxies and three hits on
        // A, the first two are gone and the last two go here.
        if (proxy) proxy->DestoryItem();
    }
    Recycle();
}

}  // namespace Tolva
