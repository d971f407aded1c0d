/*
 * Builds the tutorial mask from clones of three prefabs laid around the open cells, and passes on
 * the touches of the guided ones. SetMatchMask clears the former step, fits the mask to the board,
 * lays the pieces and starts the hand. A cell with a guided move gets a MatchMaskIcon, whose
 * events come to OnPieceEvent, which decides what is raised further. The pieces stay in matchlists
 * until ClearFirstMatchItem destroys them.
 */
#include "windows/tutorial/SystemHelpPart.h"

#include <algorithm>

#include "board/MatchTools.h"
#include "core/text/Languages.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/templates/Templates.h"
#include "windows/tutorial/MatchMaskIcon.h"

namespace Tolva {
namespace {

constexpr float CellSize = 64;
constexpr float ColumnReach = 560;  // From an open cell's centre to the middle of the column piece beside it.
constexpr float SideReach = 1056;
const Vec2 HandOffset{64, 32};

Vec2 P(int x, int y) {
    return MatchTools::CalcPosition(x, y, 1, 1);
}

// The cell that a move leads to.
std::optional<Vec2> HandTarget(const ControlMatchItem& m) {
    switch (m.MoveDir) {
    // The hand starts at HandOffset from the cell, so for a tap it moves by (32, 32) rather than
    // to a neighbour.
    case MoveDirection::Tap: return P(m.X, m.Y) + Vec2(96, 64);
    case MoveDirection::Left: return P(m.X - 1, m.Y) + HandOffset;
    case MoveDirection::Up: return P(m.X, m.Y - 1) + HandOffset;
    case MoveDirection::Right: return P(m.X + 1, m.Y) + HandOffset;
    case MoveDirection::Down: return P(m.X, m.Y + 1) + HandOffset;
    default: return std::nullopt;
    }
}

Vec2 WorldScale(const Node& node) {
    const Affine world = node.GetWorldTransform();
    return {glm::length(world.xAxis), glm::length(world.yAxis)};
}

// Whether `p` is the cell that the remembered move `r` goes to.
bool Follows(const ControlMatchItem& r, const ControlMatchItem& p) {
    switch (r.MoveDir) {
    case MoveDirection::Left: return p.X == r.X - 1 && p.Y == r.Y;
    case MoveDirection::Up: return p.X == r.X && p.Y == r.Y - 1;
    case MoveDirection::Right: return p.X == r.X + 1 && p.Y == r.Y;
    case MoveDirection::Down: return p.X == r.X && p.Y == r.Y + 1;
    default: return false;
    }
}

}  // namespace

TOLVA_COMPONENT(SystemHelpPart);

void SystemHelpPart::InitializeComponent() {
    for (Node* prefab : {MatchVerPrefab.Get(), MatchCroPrefab.Get(), MatchPrefab.Get()}) prefab->SetActive(false);
    MatchMaskHandIcon->SetActive(false);
    MatchDesObj->SetActive(false);
    Hide();
}

Ref<Node> SystemHelpPart::AddPiece(const Ref<Node>& prefab, Vec2 position) {
    const Ref<Node> piece = Clone(*prefab, MatchObj);
    piece->SetLocalPosition(position);
    piece->SetActive(true);
    matchlists.push_back(piece);
    return piece;
}

void SystemHelpPart::SetMatchMask(const std::vector<int>& xy, const std::vector<ControlMatchItem>& lists, int id,
                                  NodeRef boardSpace) {
    // Clearing also hides the overlay, so Show has to come after it.
    ClearFirstMatchItem();
    Show();
    _BakObj->SetActive(false);
    const int W = MatchTools::ItemX(), H = MatchTools::ItemY();
    if (W == 0 && H == 0) return Log::Error("无此棋盘");
    if (boardSpace) {
        // A local scale multiplies the parent's, so that one is divided out: a board at 1.5 under
        // a parent at 0.5 needs 3.
        MatchObj->SetPosition(boardSpace->GetPosition());
        MatchObj->SetLocalScale(WorldScale(*boardSpace) /
                                WorldScale(MatchObj->GetParent().Get() ? *MatchObj->GetParent() : GetNode()));
    }
    SetMatchDesLabel(id);
    LastMoveItem.reset();
    CanMatMask = true;

    for (int i = 0; i <= W - 2; ++i) {
        // The smallest and largest open row of the column; b stays -1 if it has none. Rows between
        // the two get no column piece. With open rows 4 and 6 and H = 10, the pieces lie 368
        // beyond rows 1 and 9.
        int a = H, b = -1;
        for (size_t k = 0; k + 1 < xy.size(); k += 2) {
            if (xy[k] != i) continue;
            a = std::min(a, xy[k + 1]);
            b = std::max(b, xy[k + 1]);
        }
        if (b >= 0) {
            AddPiece(MatchVerPrefab, P(i, 1) + Vec2(0, ColumnReach + CellSize * (1 - a)));
            AddPiece(MatchVerPrefab, P(i, H - 1) + Vec2(0, -ColumnReach + CellSize * (H - 1 - b)));
        } else {
            // With rows 64 apart, the two middles are 1056 apart whatever H is, one cell less than
            // around a single open cell (1120), which closes the gap. For H = 10 that is 272 + 512
            // + 272.
            AddPiece(MatchVerPrefab, P(i, 1) + Vec2(0, ColumnReach - 32.0f * (H - 1)));
            AddPiece(MatchVerPrefab, P(i, H - 1) + Vec2(0, -ColumnReach + 32.0f * (H - 1)));
        }
    }
    for (size_t k = 0; k + 1 < xy.size(); k += 2) {
        const int x = xy[k], y = xy[k + 1];
        const Ref<Node> piece = AddPiece(MatchPrefab, P(x, y));
        // An open cell without a move gets its piece but no relay, so its touches raise nothing
        // here.
        for (const ControlMatchItem& move : lists) {
            if (move.X != x || move.Y != y) continue;
            const Ref<MatchMaskIcon> relay = piece->AddComponent<MatchMaskIcon>();
            relay->item = move;
            relay->ReportTo(this, [this](const DPSelectedItemEventArgs& args) { OnPieceEvent(args); });
        }
        if (!lists.empty()) PointHand(lists.front());
    }
    AddPiece(MatchCroPrefab, P(0, 1) + Vec2(-SideReach, 0));
    AddPiece(MatchCroPrefab, P(W - 2, 1) + Vec2(SideReach, 0));
}

void SystemHelpPart::PointHand(const ControlMatchItem& move) {
    // The former move loops forever and would pull the hand away from its new path.
    KillTweens(MatchMaskHandIcon);
    const Vec2 from = P(move.X, move.Y) + HandOffset;
    MatchMaskHandIcon->SetLocalScale(0);
    Tweens().Scale(MatchMaskHandIcon, 0.6f, 0.6f);
    MatchMaskHandIcon->SetLocalPosition(from);
    if (const auto to = HandTarget(move)) {
        Tweens().MoveLocal(MatchMaskHandIcon, *to, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever);
    }
    MatchMaskHandIcon->SetActive(true);
}

void SystemHelpPart::SetMatchDesLabel(int id) {
    MatchDesObj->SetActive(true);
    Global::GetLanguagesStr(MatchDesLabel, id);
}

void SystemHelpPart::ClearFirstMatchItem() {
    MatchDesObj->SetActive(false);
    MatchMaskHandIcon->SetActive(false);
    CanMatMask = false;
    for (auto piece = matchlists.rbegin(); piece != matchlists.rend(); ++piece) {
        if (*piece) (*piece)->Destroy();
    }
    matchlists.clear();
    Hide();
}

void SystemHelpPart::OnPieceEvent(const DPSelectedItemEventArgs& args) {
    const auto& move = std::any_cast<const ControlMatchItem&>(args.obj);
    switch (args.As<MaskRelay>()) {
    case MaskRelay::Press: Raise(args); break;
    case MaskRelay::DragOver:
        // The first cell of a drag is remembered and raised. The second is raised only if the move
        // leads there, and empties the memory either way. After a move right from (3, 4), cell (4,
        // 4) passes and (3, 5) is dropped.
        if (!LastMoveItem) {
            LastMoveItem = move;
            Raise(args);
        } else {
            const bool follows = Follows(*LastMoveItem, move);
            LastMoveItem.reset();
            if (follows) Raise(args);
        }
        break;
    case MaskRelay::Click:
        if (move.MoveDir == MoveDirection::Tap) Raise(args);
        break;
    }
}

}  // namespace Tolva
