/*
 * Runs a belt of boxes that carry their own hit points and move on one cell with each NextLoop.
 * InitMatchItem lays boxes and tiles along the head and the cells in SpLists, either as a closed
 * loop or as an open belt with one hidden box waiting before the head. NextLoop hands each box the
 * place of its successor and then rotates the list, so that list order stays path order. ClearItem
 * takes hits by cell, and once CheckClear finds no live box the belt clears and destroys itself.
 * UpdateItem has to run after a move, or the next NextLoop is refused.
 */
#include "pieces/obstacles/ChuanSongDaiMatchItem.h"

#include <array>

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/model/BoardFlow.h"
#include "board/model/BoardStage.h"
#include "board/piece/PieceRef.h"
#include "board/tiles/MatchAutoItem.h"
#include "engine/base/Random.h"

namespace Tolva {

TOLVA_COMPONENT(ChuanSongDaiItem);
TOLVA_COMPONENT(ChuanSongDaiMatchItem);

namespace {

using BeltDir = ChuanSongDaiItemDir;
using Kind = ChuanSongDaiItemType;

constexpr float EffectLife = 2;
constexpr int HurtId = 1;

// Indexed by the direction's number, so the order here, as in TurnStates and in the names that
// Configure reads, must follow the enum.
constexpr std::array<std::string_view, 4> MoveStates{"Movezuo", "Moveshang", "Moveyou", "Movexia"};
constexpr std::array<std::string_view, 4> TurnStates{"zuo", "shang", "you", "xia"};

std::string_view MoveState(BeltDir dir) {
    return MoveStates.at(static_cast<size_t>(dir));
}

// The arrow of a box that turns from `old` into `now`.
std::string_view CornerState(BeltDir now, BeltDir old) {
    // One old direction is tested and the others share the second name: into Left, Down gives
    // xiabianzuo and anything else shangbianzuo. Equal directions do not come here, as NextMove
    // handles them first.
    switch (now) {
    case BeltDir::Left: return old == BeltDir::Down ? "xiabianzuo" : "shangbianzuo";
    case BeltDir::Up: return old == BeltDir::Left ? "zuobianshang" : "youbianshang";
    case BeltDir::Right: return old == BeltDir::Up ? "shangbianyou" : "xiabianyou";
    case BeltDir::Down: return old == BeltDir::Left ? "zuobianxia" : "youbianxia";
    }
    return "";
}

Vec2 OneCell(BeltDir dir) {
    switch (dir) {
    case BeltDir::Left: return {-MatchTools::GridX, 0};
    case BeltDir::Up: return {0, MatchTools::GridY};
    case BeltDir::Right: return {MatchTools::GridX, 0};
    case BeltDir::Down: return {0, -MatchTools::GridY};
    }
    return {0, 0};
}

}  // namespace

ChuanSongDaiItemDir DirectionOf(Cell from, Cell to) {
    if (to == from + Step::Left) return BeltDir::Left;
    if (to == from + Step::Right) return BeltDir::Right;
    if (to == from + Step::Down) return BeltDir::Down;
    // Whatever is not a step left, right or down counts as Up, so the two cells have to be
    // neighbours for the answer to mean anything.
    return BeltDir::Up;
}

void ChuanSongDaiItem::InitItem(int x, int y, int newHp, Kind type, BeltDir dir, ChuanSongDaiMatchItem& belt) {
    Parent = &belt;
    X = x;
    Y = y;
    hp = newHp;
    Type = type;
    Dir = dir;
    stableState = MatchState::NONE;
    _hurttime = 0;
    // The hidden box starts unfilled and without an arrow; FirstMove fills it as it enters the
    // belt.
    SetFill(type == Kind::First ? 0 : 1);
    JianTouAni->Play(type == Kind::First ? "Empty" : MoveState(dir));
    CanFirstFillSprite = false;
    CanEndFillSprite = false;
}

void ChuanSongDaiItem::SetHp(int value) {
    // Breaking effects belong to the steps down to 1 and 0, so this is for real hits and for the
    // first setup; a box that merely takes over a number goes through FirstMove.
    hp = value;
    if (value == 2) {
        IconAni->Play("Idle02");
    } else if (value == 1) {
        MatchTools::GetEffectObj("Breakzhixiang", X, Y, EffectLife);
        IconAni->Play("Hurt01");
    } else if (value == 0) {
        MatchTools::GetEffectObj("Breakping", X, Y, EffectLife);
        IconAni->Play("Clear");
    }
}

void ChuanSongDaiItem::SetFill(float amount) {
    for (const Ref<Sprite>& sprite : MatchSprite) sprite->SetFillAmount(amount);
}

void ChuanSongDaiItem::SetAnimation(std::string_view name) {
    ani->Play(name);
}

void ChuanSongDaiItem::MoveTo(Vec2 position, std::function<void()> then) {
    Tweens().MoveLocal(GetNode(), position, MoveTime).SetEase(Ease::Linear).OnComplete([this, then] {
        // A follow-up replaces the End clip: only a box that leaves the belt has one.
        if (then) {
            then();
        } else {
            SetAnimation("End");
        }
    });
}

void ChuanSongDaiItem::NextMove(const ChuanSongDaiItem& next) {
    // Compares with the old Dir, so the arrow has to be chosen before the fields below are
    // overwritten.
    JianTouAni->Play(next.Dir == Dir ? MoveState(Dir) : CornerState(next.Dir, Dir));
    CanFirstFillSprite = false;
    CanEndFillSprite = false;
    X = next.X;
    Y = next.Y;
    Type = next.Type;
    Dir = next.Dir;
    MoveTo(next.GetLocalPosition());
}

void ChuanSongDaiItem::NextMove(int x, int y, Kind type, ChuanSongDaiItemDir dir, Vec2 position) {
    JianTouAni->Play(dir != Dir ? TurnStates.at(static_cast<size_t>(dir)) : MoveState(dir));
    X = x;
    Y = y;
    Type = type;
    Dir = dir;
    MoveTo(position);
}

void ChuanSongDaiItem::FirstMove(const ChuanSongDaiItem& next, int newHp) {
    X = next.X;
    Y = next.Y;
    // Written directly with a matching idle look, since SetHp would play the break effect again
    // for 1 or 0.
    hp = newHp;
    if (newHp == 2) IconAni->Play("Idle02");
    if (newHp == 1) IconAni->Play("Idle01");
    if (newHp == 0) IconAni->Play("Idle00");
    startTime = Time::Now();
    CanFirstFillSprite = true;
    Type = next.Type;
    Dir = next.Dir;
    JianTouAni->Play(MoveState(Dir));
    MoveTo(next.GetLocalPosition());
}

void ChuanSongDaiItem::EndMove(ChuanSongDaiItemDir dir, Vec2 position) {
    // The zeros are no real cell; the type First set below keeps BoxAt from matching them.
    X = 0;
    Y = 0;
    startTime = Time::Now();
    CanEndFillSprite = true;
    Type = Kind::First;
    JianTouAni->Play(MoveState(Dir));
    // Worked out from the old Dir before it is replaced. The box slides one cell out while its
    // fill drains, and then jumps to the hidden place to wait for its next entry.
    const Vec2 out = GetLocalPosition() + OneCell(Dir);
    Dir = dir;
    MoveTo(out, [this, position] { SetLocalPosition(position); });
}

void ChuanSongDaiItem::Update() {
    // Timed before the check for sprites, so that a box without any also gets out of the hurt
    // state.
    if (stableState == MatchState::IsHeart) {
        _hurttime += Time::Delta();
        if (_hurttime >= HurtTime) {
            _hurttime = 0;
            stableState = MatchState::NONE;
        }
    }
    if (MatchSprite.empty()) return;
    const float elapsed = static_cast<float>(Time::Now() - startTime) / FillTime;
    if (CanFirstFillSprite) {
        SetFill(std::clamp(elapsed, 0.0f, 1.0f));
        // Within a hundredth of full counts as full, so the fill ends even if no frame lands on
        // exactly 1; the draining below ends in the same way at 0.01.
        if (MatchSprite.front()->GetFillAmount() >= 0.99f) {
            SetFill(1);
            CanFirstFillSprite = false;
        }
    }
    if (CanEndFillSprite) {
        SetFill(elapsed < 0 ? 1 : 1 - std::clamp(elapsed, 0.0f, 1.0f));
        if (MatchSprite.front()->GetFillAmount() <= 0.01f) {
            SetFill(0);
            JianTouAni->Play("Empty");
            CanEndFillSprite = false;
        }
    }
}

void ChuanSongDaiMatchItem::Configure(const Attributes& attributes) {
    MatchItem::Configure(attributes);
    attributes.Read("FirstDir", FirstDir, {"Left", "Up", "Right", "Down"});
    attributes.Read("FirstPosition", FirstPosition);
}

void ChuanSongDaiMatchItem::InitMatchItemHandler() {
    isClear = false;
    destroyed_ = false;
    DPSelectedItemHp = [](MatchItem&) {};
}

Vec2 ChuanSongDaiMatchItem::LocalOf(Cell cell) const {
    // Rows count downwards while local y grows upwards, hence the swapped order: with the head at
    // (2, 3), cell (3, 5) lies one GridX to the right and two GridY below.
    return {static_cast<float>((cell.x - X) * MatchTools::GridX), static_cast<float>((Y - cell.y) * MatchTools::GridY)};
}

ChuanSongDaiItem& ChuanSongDaiMatchItem::TakeBox(size_t index) {
    // The template's own box is entry 0, and further ones are cloned from it only when the list is
    // too short.
    if (ChuanSongDaiItemLists.empty()) ChuanSongDaiItemLists.push_back(firstBox_);
    while (index >= ChuanSongDaiItemLists.size()) {
        ChuanSongDaiItemLists.push_back(Clone(firstBox_->GetNode(), Parent)->GetComponent<ChuanSongDaiItem>());
    }
    ChuanSongDaiItem& box = *ChuanSongDaiItemLists[index];
    box.GetNode().SetActive(true);
    return box;
}

MatchAutoItem& ChuanSongDaiMatchItem::TakeTile(size_t index, Cell cell) {
    if (AutoLists.empty()) AutoLists.push_back(firstTile_);
    while (index >= AutoLists.size()) {
        AutoLists.push_back(Clone(firstTile_->GetNode(), Parent)->GetComponent<MatchAutoItem>());
    }
    MatchAutoItem& tile = *AutoLists[index];
    tile.point = cell;
    tile.GetNode().SetLocalPosition(LocalOf(cell));
    SetTileGrid(tile);
    return tile;
}

void ChuanSongDaiMatchItem::InitMatchItem() {
    // The code below reads path[0] and path.back(), so an empty list cannot be let through.
    Require(!SpLists.empty(), "A belt lies along at least two cells");
    isMoving = false;
    movingtime = 0;
    AutoGridItemDict.clear();
    const Cell head = GetCell();
    std::vector<Cell> path;
    for (const Ref<MatchItem>& proxy : SpLists) path.push_back(proxy->GetCell());
    // SpLists leaves out the head, so the belt covers n + 1 cells.
    const size_t n = path.size();
    const Cell last = path.back();
    // A last cell next to the head closes the ring. A belt of just two neighbouring cells
    // therefore counts as a loop too.
    isLoop =
        last == head + Step::Left || last == head + Step::Right || last == head + Step::Up || last == head + Step::Down;
    size_t box = 0;
    if (isLoop) {
        // A loop has one box for each cell and no hidden one: with n = 3 that makes four boxes and
        // four tiles, and the last box points back at the head.
        TakeBox(box++).InitItem(head.x, head.y, BoxHp, Kind::Mid, DirectionOf(head, path[0]), *this);
        TakeTile(0, head);
        for (size_t i = 1; i < n; ++i) {
            TakeBox(box++).InitItem(path[i - 1].x, path[i - 1].y, BoxHp, Kind::Mid, DirectionOf(path[i - 1], path[i]),
                                    *this);
            TakeTile(i, path[i - 1]);
        }
        TakeBox(box++).InitItem(last.x, last.y, BoxHp, Kind::Mid, DirectionOf(last, head), *this);
        TakeTile(n, last);
    } else {
        // An open belt needs one box more than it has cells: with n = 3 there are the hidden box,
        // the head's, two in the middle and the end's, five boxes over four tiles.
        ChuanSongDaiItem& hidden = TakeBox(box++);
        hidden.InitItem(head.x, head.y - 1, BoxHp, Kind::First, BeltDir::Down, *this);
        hidden.SetLocalPosition(FirstPosition);
        ChuanSongDaiItem& first = TakeBox(box++);
        first.InitItem(head.x, head.y, BoxHp, Kind::Mid, DirectionOf(head, path[0]), *this);
        first.SetLocalPosition(LocalOf(head));
        TakeTile(0, head);
        for (size_t k = 2; k <= n; ++k) {
            const Cell cell = path[k - 2];
            ChuanSongDaiItem& mid = TakeBox(box++);
            mid.InitItem(cell.x, cell.y, BoxHp, Kind::Mid, DirectionOf(cell, path[k - 1]), *this);
            mid.SetLocalPosition(LocalOf(cell));
            TakeTile(k - 1, cell);
        }
        ChuanSongDaiItem& end = TakeBox(box++);
        end.InitItem(last.x, last.y, BoxHp, Kind::End, BeltDir::Up, *this);
        end.SetLocalPosition(LocalOf(last));
        TakeTile(n, last);
    }
    if (isLoop) {
        for (size_t i = 0; i < box; ++i) {
            ChuanSongDaiItem& entry = *ChuanSongDaiItemLists[i];
            entry.SetLocalPosition(LocalOf({entry.X, entry.Y}));
        }
    }
    // InitItem only stores the number; this call also brings up the look that goes with it.
    for (size_t i = 0; i < box; ++i) ChuanSongDaiItemLists[i]->SetHp(BoxHp);
    // A pooled template may hold more boxes than this path needs.
    for (size_t i = box; i < ChuanSongDaiItemLists.size(); ++i) ChuanSongDaiItemLists[i]->GetNode().SetActive(false);
    // The list must end with the belt's last box, because NextLoop takes its back entry for the
    // one that leaves or closes the ring.
    ChuanSongDaiItemLists.resize(box);
}

void ChuanSongDaiMatchItem::SetTileGrid(MatchAutoItem& tile) {
    // The first tile on a cell keeps it. A new one is entered in the map before SetTile is called,
    // which is given that map and the cell.
    if (AutoGridItemDict.contains(tile.point)) return;
    AutoGridItemDict.emplace(tile.point, &tile);
    MatchAutoTileManager::SetTile(AutoGridItemDict, tile.point);
}

bool ChuanSongDaiMatchItem::CheckClear() const {
    for (const Ref<ChuanSongDaiItem>& box : ChuanSongDaiItemLists) {
        // The hidden box has hit points that ClearItem cannot reach, so counting it would keep a
        // finished belt alive.
        if (box->Type != Kind::First && box->GetHp() > 0) return false;
    }
    return true;
}

void ChuanSongDaiMatchItem::NextLoop() {
    // A step is refused while the last one is under way, since the boxes would take their targets
    // from positions in mid-move.
    if (isMoving || IsIn(MatchState::ClearingState) || CheckClear()) return;
    isMoving = true;
    movingtime = 0;
    auto& boxes = ChuanSongDaiItemLists;
    if (isLoop) {
        const ChuanSongDaiItem& first = *boxes.front();
        // Copied out first, because the loop below overwrites the front box before the last box
        // takes over its place.
        const Cell cell{first.X, first.Y};
        const Kind type = first.Type;
        const BeltDir dir = first.Dir;
        const Vec2 position = first.GetLocalPosition();
        // Runs front to back, as each box must read its successor's cell, direction and position
        // before that one moves.
        for (size_t i = 0; i + 1 < boxes.size(); ++i) boxes[i]->NextMove(*boxes[i + 1]);
        boxes.back()->NextMove(cell.x, cell.y, type, dir, position);
    } else {
        int leaving = 0;
        for (const Ref<ChuanSongDaiItem>& box : boxes) {
            // Read before EndMove turns this box into the hidden one. The entering box takes over
            // these hit points, so the damage done to a box that leaves comes back in at the head.
            if (box->Type == Kind::End) leaving = box->GetHp();
        }
        boxes[0]->FirstMove(*boxes[1], leaving);
        for (size_t i = 1; i + 1 < boxes.size(); ++i) boxes[i]->NextMove(*boxes[i + 1]);
        boxes.back()->EndMove(FirstDir, FirstPosition);
    }
    // Brings the last box to the front, where its new place is: A, B, C becomes C, A, B, and the
    // index matches the path again.
    std::rotate(boxes.rbegin(), boxes.rbegin() + 1, boxes.rend());
}

void ChuanSongDaiMatchItem::UpdateItem() {
    if (!isMoving) return;
    movingtime += Time::Delta();
    // Runs on its own clock beside the boxes' tweens, with the same MoveTime.
    if (movingtime >= ChuanSongDaiItem::MoveTime) {
        isMoving = false;
        movingtime = 0;
    }
}

ChuanSongDaiItem* ChuanSongDaiMatchItem::BoxAt(int x, int y) const {
    for (const Ref<ChuanSongDaiItem>& box : ChuanSongDaiItemLists) {
        // X and Y change as a move starts, so a box on its way already answers for the cell it is
        // heading to.
        if (box->Type != Kind::First && box->X == x && box->Y == y) return box.Get();
    }
    return nullptr;
}

void ChuanSongDaiMatchItem::ClearItem(int x, int y, int id) {
    if (ChuanSongDaiItem* box = BoxAt(x, y); box && box->GetHp() > 0) {
        // Id 0 takes a point at every call, while HurtId takes one only from a box that is not
        // already hurt: two such hits within HurtTime cost one point, two with id 0 cost two.
        // Other ids leave the box alone.
        if (id == 0) {
            box->SetHp(box->GetHp() - 1);
        } else if (id == HurtId && box->stableState == MatchState::NONE) {
            box->stableState = MatchState::IsHeart;
            box->SetHp(box->GetHp() - 1);
        }
    }
    // Asked on a miss as well; isClear keeps the closing clip from being started twice.
    if (!isClear && CheckClear()) SetClearState();
}

ChuanSongDaiItem* ChuanSongDaiMatchItem::ToFindItem() {
    std::vector<ChuanSongDaiItem*> live;
    for (const Ref<ChuanSongDaiItem>& box : ChuanSongDaiItemLists) {
        // A random pick among live boxes only; with none left the result is null, which
        // FindLiveBox turns into no cell.
        if (box->Type != Kind::First && box->GetHp() != 0) live.push_back(box.Get());
    }
    return live.empty() ? nullptr : Random::Game().Pick(live);
}

std::optional<Cell> ChuanSongDaiMatchItem::FindLiveBox() {
    if (isClear) return std::nullopt;
    if (const ChuanSongDaiItem* box = ToFindItem()) return Cell{box->X, box->Y};
    return std::nullopt;
}

bool ChuanSongDaiMatchItem::CanToFind(int x, int y) const {
    const ChuanSongDaiItem* box = BoxAt(x, y);
    return box && box->GetHp() != 0;
}

void ChuanSongDaiMatchItem::SetClearState() {
    MatchItem::SetClearState();
    isClear = true;
    const PieceRef self(this);
    SetMidMatchItemAni("Clear", [self] {
        // The belt may be gone before the clip ends, so the callback holds a reference that it can
        // test.
        if (self) self->DestoryItem();
    });
}

void ChuanSongDaiMatchItem::DestoryItem() {
    // It is gone for good after the first time; a second must not count it again.
    if (destroyed_) return;
    destroyed_ = true;
    MatchItem::DestoryItem();
    MatchManager& board = Board();
    board.CheckIsCollectClear(*this);
    for (const Ref<MatchItem>& proxy : SpLists) {
        if (!proxy) continue;
        // The cell is taken from the proxy before it is destroyed, and an empty item is put there
        // so that the cell is not left without one.
        const Cell cell = proxy->GetCell();
        board.CreateEmptyItem(cell.x, cell.y);
        proxy->DestoryItem();
    }
    SpLists.clear();
    for (const auto& [cell, tile] : AutoGridItemDict)
        MatchTools::GetEffectObj("Breakchuansongdai", cell.x, cell.y, EffectLife);
    // Takes this belt off the stage's list before its node is destroyed, together with entries
    // that no longer point to a piece.
    std::erase_if(Stage().ChuanSongDaiLists,
                  [this](const Ref<MatchItem>& belt) { return !belt || belt.Get() == this; });
    DestroyNode();
}

void ChuanSongDaiMatchItem::PressFeedback() {
    SetMidMatchItemAni("Press");
    for (const Ref<ChuanSongDaiItem>& box : ChuanSongDaiItemLists) box->SetAnimation("End");
}

void ChuanSongDaiMatchItem::OnClick() {
    // With no booster chosen a click is only answered with a press clip. With one, a click on a
    // cell gets through only if a box with hit points is there.
    if (Board().Flow.CurUserType == BoosterSlot::None) return PressFeedback();
    MatchItem::OnClick();
}

void ChuanSongDaiMatchItem::OnClick(int x, int y) {
    if (Board().Flow.CurUserType == BoosterSlot::None) return PressFeedback();
    if (const ChuanSongDaiItem* box = BoxAt(x, y); box && box->GetHp() > 0) MatchItem::OnClick(x, y);
}

}  // namespace Tolva
