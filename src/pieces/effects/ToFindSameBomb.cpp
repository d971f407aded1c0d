/*
 * Seeks out the pieces of one colour, holding a control ban on the board meanwhile. InitBomb
 * stores the run's values and goes on to EndWithoutColour, to ToFindBomb1 for a swap into bombs,
 * or to ToFindBomb for a colour clear. Both routines wait for toLuck, which the clip's SetUnLuck
 * event sets, and then call CreateRayToTarget until the finder reports no more pieces. The ban and
 * the reserved colour must be given up before Finish drops the board, since both go through it;
 * OnDisable does this for a run that is cut short.
 */
#include "pieces/effects/ToFindSameBomb.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/BoardEffects.h"
#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/TargetFinder.h"
#include "core/GameLog.h"
#include "engine/audio/AudioSource.h"
#include "pieces/Sounds.h"

namespace Tolva {

TOLVA_COMPONENT(ToFindSameBomb);

namespace {

constexpr float RayPause = 0.1f;
constexpr float RayLife = 0.4f;
constexpr float RayFlight = 0.1f;
constexpr int LoudTntReleases = 5;
const Vec2 OffBoard{1000, 1000};

}  // namespace

void BoardEffects::TurnColorIntoBombs(MatchManager& board, Vec2 position, Cell cell, int bombId) {
    MatchTools::GetEffect<ToFindSameBomb>("ToFindSameBomb", position)->InitBomb(board, bombId, cell.x, cell.y, 0);
}

void ToFindSameBomb::InitBomb(MatchManager& board, int type, int x, int y, int random) {
    // A ball at work ignores another start, which would set a second routine running on the same
    // fields.
    if (hasToFind) return;
    _matchManager = board;
    hasToFind = true;
    if (audioSource && AudioSeWavManager::Instance)
        AudioSeWavManager::Instance->PlayAudioClip(*audioSource, "lightball_start");
    // Planes and TNT turn into converted kinds of their own; a rocket id or 0 passes through
    // unchanged.
    ChangeType = type == ItemId::Plane ? ItemId::ConvertedPlane : type == ItemId::Tnt ? ItemId::ConvertedTnt : type;
    RandomID = random;
    ChangeRandom = type;
    X = x;
    Y = y;
    SetAni("ToFindUp");
    toLuck = false;
    CanClearLists.clear();
    AddIBanControlList();
    reserved_ = false;
    if (random != 0) {
        StartCoroutine(ToFindBomb());
        return;
    }
    reserved_ = false;
    if (!board.Flow.StopAllBomb) {
        // A result of 0 means no colour to seek. With StopAllBomb set the finder is not asked, so
        // RandomID keeps the 0 that came in as random and the ball ends at once.
        RandomID = board.Finder().ToMaxColorId();
        reserved_ = RandomID != 0;
    }
    if (RandomID == 0) {
        EndWithoutColour();
    } else if (ChangeType != 0) {
        StartCoroutine(ToFindBomb1());
    } else {
        StartCoroutine(ToFindBomb());
    }
}

void ToFindSameBomb::EndWithoutColour() {
    hasToFind = false;
    RemoveIBanControlList();
    Sounds::PlayAlways("lightball_explode");
    MatchManager& board = Board();
    board.ClearItemAndBarrier(X, Y, 0, false, true, true);
    // Looked up afresh, as the clear above may already have taken the piece away.
    if (const Ref<MatchItem> ball = board.PieceAt(X, Y)) ball->DestoryItem();
    Finish();
}

void ToFindSameBomb::CreateRayToTarget(MatchItem& piece) {
    const Ref<Node> ray = MatchTools::GetEffectObj("SkillBombBomblRayBrown", GetLocalPosition(), RayLife);
    Sounds::PlayAlways("lightball_ray1");
    // In a swap the piece becomes another item when the ray lands, so the collect check comes
    // first.
    if (ChangeType != 0) Board().CheckIsCollectClear(piece);
    piece.WasToSelectState(ray);
    int change = ChangeType;
    if (ChangeType == ItemId::RowRocket || ChangeType == ItemId::ColumnRocket) {
        change = -1;  // Read when the ray arrives.
    }
    const PieceRef target = piece;
    const auto arrive = [this, target, change] {
        // The piece may have gone during the flight, so the reference is resolved only now.
        MatchItem* reached = target.Get();
        if (!reached) return;
        reached->SetSelectAni(change < 0 ? ChangeRandom : change);
    };
    if (ray) {
        Tweens().MoveLocal(ray, piece.GetLocalPosition(), RayFlight).SetEase(Ease::Linear).OnComplete(arrive);
    } else {
        // Without a ray object the piece still changes after the same tenth of a second.
        After(RayFlight, arrive);
    }
    // The flip happens at launch and the read at arrival: the first ray of a RowRocket swap finds
    // ColumnRocket there, provided that no other ray has left in between.
    if (change < 0) ChangeRandom = ChangeRandom == ItemId::RowRocket ? ItemId::ColumnRocket : ItemId::RowRocket;
}

Routine ToFindSameBomb::ToFindBomb1() {
    MatchManager& board = Board();
    // Stays off for the whole routine; the end of the sweep turns it on again, or OnDisable if the
    // ball is put away sooner.
    board.Flow.IsControl = false;
    co_await Wait::NextFrame();
    // Running bombs must finish too, a condition that ToFindBomb does not have.
    co_await Wait::Until([&] { return !board.Flow.HasRunningBombs() && !board.Flow.GetWaitFaillList() && toLuck; });
    while (board.Finder().GetEndRandomMatchItem(RandomID)) {
        if (MatchItem* piece = board.Finder().FindRandomColorItem(RandomID)) {
            piece->UnLock = true;
            CreateRayToTarget(*piece);
        }
        co_await Wait::Seconds(RayPause);
    }
    co_await Wait::Seconds(RayPause);
    MatchTools::GetEffectObj("SkillBombBombBurst", GetLocalPosition(), 1);
    SetAni("ToFindEnd");
    co_await Wait::Seconds(RayPause);
    RemoveIBanControlList();
    ReleaseColour();
    StopOwnSound();
    Sounds::PlayAlways("lightball_explode");
    // Moved aside and not yet pooled, because the sweep below still runs on this object.
    SetLocalPosition(OffBoard);

    // The sweep sets off each bomb as soon as it is unlocked.
    BoardStage& stage = board.Stage();
    int released = 0;
    for (const Cell cell : stage.Cells()) {
        if (!stage.GridAll[cell]) continue;
        // Read anew at each cell, since the board can change during the waits between releases.
        MatchItem* piece = stage.ItemAll[cell];
        if (!piece || !piece->IsIn(MatchState::UnstableBomb)) continue;
        piece->UnLock = false;
        board.ClearBottomBoard(cell.x, cell.y);
        ++released;
        if (ChangeType == ItemId::ConvertedTnt) {
            // Converted TNTs go off without a wait between them, so their sounds are capped: of
            // eight released, the first five are heard.
            if (released <= LoudTntReleases) Sounds::PlayAlways("tnt_explode");
        } else {
            co_await Wait::Seconds(BoardFlow::ShortWait);
        }
    }
    co_await Wait::Seconds(RayPause);
    // Must fall before the ball is used again, as InitBomb turns away one that still has it set.
    hasToFind = false;
    board.Flow.IsControl = true;
    Finish();
}

Routine ToFindSameBomb::ToFindBomb() {
    MatchManager& board = Board();
    co_await Wait::NextFrame();
    // Checked a frame after the start, so a stop set since InitBomb counts as well; the ball then
    // sends no rays and clears from its own cell only.
    if (board.Flow.StopAllBomb) {
        RemoveIBanControlList();
        ReleaseColour();
        Sounds::PlayAlways("lightball_explode");
        board.ClearItemAndBarrier(X, Y, RandomID, false, true, true);
        if (const Ref<MatchItem> ball = board.PieceAt(X, Y)) ball->DestoryItem();
        hasToFind = false;
        Finish();
        co_return;
    }
    co_await Wait::Until([&] { return !board.Flow.GetWaitFaillList() && toLuck; });
    co_await Wait::Seconds(RayPause);
    while (board.Finder().GetEndRandomMatchItem1(RandomID)) {
        if (board.Flow.GetWaitFaillList()) co_await Wait::NextFrame();
        MatchItem* found = board.Finder().FindRandomNoTopColorItem(RandomID);
        if (!found) {
            co_await Wait::NextFrame();
            continue;
        }
        // The waits below span frames in which the piece can be destroyed, so from there on only
        // this reference is used.
        const PieceRef piece = found;
        found->UnLock = true;
        while (piece && piece->MoveControl.canMove) co_await Wait::NextFrame();
        if (!piece) continue;
        CanClearLists.push_back(piece);
        CreateRayToTarget(*piece);
        co_await Wait::Seconds(RayPause);
        co_await Wait::NextFrame();
    }
    SetAni("ToFindEnd");
    co_await Wait::Seconds(RayPause);
    // The clears wait until the last ray has been sent, and pieces lost by then are skipped.
    for (const PieceRef& entry : CanClearLists) {
        MatchItem* piece = entry.Get();
        if (!piece) continue;
        piece->UnLock = false;
        piece->WasFind = false;
        piece->SetMidMatchItemAni("Idle");
        if (piece->MatchID == RandomID) {
            // The colour clear counts the goal, and only when the piece itself goes, not its cover.
            piece->RayObj = {};
            board.ClearItemAndBarrier(piece->X, piece->Y, RandomID, true, true, true);
        } else {
            GameLog::LogError(fmt::format("容错:{}.{} / {} / {}", piece->X, piece->Y, piece->MatchID, RandomID));
        }
    }
    CanClearLists.clear();
    board.ClearItemAndBarrier(X, Y, RandomID, true, true, true);
    board.ClearBottomBoard(X, Y);
    RemoveIBanControlList();
    ReleaseColour();
    StopOwnSound();
    Sounds::PlayAlways("lightball_explode");
    hasToFind = false;
    Finish();
}

void ToFindSameBomb::ReleaseColour() {
    // A colour that came with a swap was never reserved, and may be another ball's reservation.
    if (!reserved_) return;
    reserved_ = false;
    std::vector<int>& reserved = Board().Flow.GetBombRandomID;
    // Erases a single entry: with 3, 5, 3 reserved and RandomID 3, the list keeps 5, 3 and another
    // ball's claim survives.
    if (const auto found = std::ranges::find(reserved, RandomID); found != reserved.end()) reserved.erase(found);
}

void ToFindSameBomb::StopOwnSound() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->clip = {};
}

void ToFindSameBomb::Finish() {
    // Dropped before pooling, so that an OnDisable that follows returns early and undoes nothing
    // twice.
    _matchManager = {};
    ReturnToPool();
}

void ToFindSameBomb::AddIBanControlList() {
    // The flag pairs each entry in the ban list with one removal, however often either method is
    // called.
    if (banning_) return;
    banning_ = true;
    Board().Flow.SetAddBanControlList(*this);
}

void ToFindSameBomb::RemoveIBanControlList() {
    if (!banning_) return;
    banning_ = false;
    if (_matchManager) Board().Flow.SetRemoveBanControlList(*this);
}

void ToFindSameBomb::OnDisable() {
    // Put away before its end, it must not leave the board held.
    if (!_matchManager) return;
    RemoveIBanControlList();
    ReleaseColour();
    if (hasToFind) Board().Flow.IsControl = true;
    hasToFind = false;
}

bool ToFindSameBomb::OnEffectEvent(const AnimationEvent& event) {
    if (event.name != "SetUnLuck") return false;
    SetUnLuck();
    return true;
}

}  // namespace Tolva
