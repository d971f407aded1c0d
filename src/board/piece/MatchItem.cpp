/*
 * Runs the life of one piece, from its setup through falling, touches and clearing to its return
 * to the pool. InitializeItem resets the fields for a new life, and UpdateItem then drives the
 * fault timers, the fill and the fall. Hits arrive through NorClear or BombClear, which lower Hp
 * and change stableState once it reaches 0; DestoryItem then calls the clear handler. X and Y name
 * the cell the piece belongs to and change before its node arrives there. Recycle hides the piece
 * at once, but its return waits until no cell holds it.
 */
#include "board/piece/MatchItem.h"

#include <algorithm>

#include "board/BoardEffects.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/play/BoardSpawner.h"
#include "board/play/HintPresenter.h"
#include "board/play/StartBoosters.h"
#include "board/play/SwapController.h"
#include "board/play/TutorialScript.h"
#include "board/pool/ObjectPoolManager.h"
#include "board/screen/BoosterBar.h"
#include "engine/Widgets.h"
#include "engine/base/CallCopy.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

// The fault timers, in seconds.
constexpr float HpFaultSeconds = 0.4f;
constexpr float HurtSeconds = 0.3f;
constexpr float CreateFaultSeconds = 1.0f;
// What AddSpeed gains in every frame of a fall, whatever the frame's length.
constexpr float SpeedGainPerFrame = 200;
constexpr float FillFull = 0.99f;
constexpr std::string_view TipStates[] = {"Tip_Left", "Tip_Up", "Tip_Right", "Tip_Down"};

}  // namespace

void MatchItem::InitializeItem(int x, int y, RowPtr<GMatchItemData> _data, MatchManager& _matchManager) {
    Require(_data, "A piece needs its item row");
    AssignList.clear();
    DPSelectedItemHp = nullptr;
    DPSelectedItemClear = nullptr;
    // A callback that outlived the piece's last life would act on this one.
    if (AniEvent) AniEvent->EndCallBack = nullptr;
    Data = _data;
    X = x;
    Y = y;
    _cleartime = _hurttime = _hptime = 0;
    stableState = MatchState::UnStableState;
    CheckState = MatchCheckState::NotCheckState;
    WasFind = false;
    UnLock = false;
    Hp = Data->Health;
    MatchID = Data->ID;
    AssignList.insert(AssignList.end(), Data->AssignList.begin(), Data->AssignList.end());
    MoveControl.canMove = false;
    Type = Data->Category();
    board_ = &_matchManager;
    // Looked up through the node's parents, so the piece has to hang under its board before it is
    // initialized.
    stage_ = GetNode().GetComponentInParent<BoardStage>();
    ThreeMatchID = Data->ThreeMatchID;
    waitIndex = 0;
    CurSpeed = InitSpeed;
    AddSpeed = InitAddSpeed;
    // Comes last, so that nothing it sets is overwritten by the resets above.
    InitMatchItemHandler();
}

MatchManager& MatchItem::Board() const {
    return *board_;
}

BoardStage& MatchItem::Stage() const {
    return *stage_;
}

// A piece that was recycled, belongs to another board or has lost its cell to another piece fails
// this test, and the touch handlers then ignore it.
bool MatchItem::StandsOnBoard() const {
    if (!stage_ || recycled_ || stage_ != MatchTools::CurrentStage()) return false;
    return stage_->ItemAll[GetCell()] == this;
}

// Restarts the fault timers together with the state, so time spent in the old state does not count
// against the new one. Assigning stableState directly leaves the timers running.
void MatchItem::SetStableState(MatchState state) {
    _cleartime = _hurttime = _hptime = 0;
    stableState = state;
}

bool MatchItem::IsLeaving() const {
    return IsIn(MatchState::ClearingState, MatchState::CanClearState, MatchState::ClearBombState,
                MatchState::SyntheticState, MatchState::SyntheticClear, MatchState::CreateState,
                MatchState::CreateUnstableBomb);
}

void MatchItem::SetNextCreateState(int createId) {
    NextCreateMatchId = createId;
    SetStableState(MatchState::CreateState);
    CheckState = MatchCheckState::NONE;
}

bool MatchItem::CanMove() const {
    if (UnLock || stableState == MatchState::FallingState) return false;
    if (stage_ && stage_->TopItemAll[GetCell()]) return false;
    return IsOn(&GMatchItemData::CanMove);
}

float MatchItem::SetMidMatchItemAni(std::string_view state, bool GetTime, std::string_view aniName) {
    if (!MatchAnimator) return 0;
    if (MatchAnimator->HasState(state)) MatchAnimator->Play(state);
    // The time returned belongs to aniName, which may differ from the state played, and is cut to
    // 0.6 of the clip: a clip of 0.5 s gives 0.3 s. Without that clip it is 0.
    return GetTime && MatchAnimator->HasState(aniName) ? 0.6f * MatchAnimator->GetClipLength(aniName) : 0;
}

void MatchItem::SetMidMatchItemAni(std::string_view state, std::function<void()> EndCallBack) {
    if (AniEvent && MatchAnimator && MatchAnimator->HasState(state)) {
        // There is one slot for the callback, so a new animation with a callback replaces one that
        // is still pending. It is set before Play so that it is in place when the clip starts.
        AniEvent->EndCallBack = std::move(EndCallBack);
        MatchAnimator->Play(state);
        return;
    }
    // A template without the clip would leave the piece waiting for good.
    if (EndCallBack) After(0, std::move(EndCallBack));
}

void MatchItem::ShowTipMatchItem(int dir) {
    if (dir < MoveDirection::Left || dir > MoveDirection::Down) return;
    SetMidMatchItemAni(TipStates[dir - MoveDirection::Left]);
}

void MatchItem::ShowTipNearMatchItem() {
    SetMidMatchItemAni("Hint");
}

// The cell changes at once and only the node slides. The board's layers are not touched, so the
// caller has to keep them in step. An older slide is killed first, or two tweens would pull the
// node in different directions.
void MatchItem::Move(int newX, int newY, float time, std::function<void()> action) {
    X = newX;
    Y = newY;
    slide_.Kill();
    slide_ = Tweens()
                 .MoveLocal(GetNode(), Stage().CalcPosition({newX, newY}), time)
                 .SetEase(Ease::Linear)
                 .OnComplete([action = std::move(action)] {
                     if (action) action();
                 });
}

// Holds the fill and the fall for the given time; UpdateItem counts it down.
void MatchItem::SetFullTime(float time) {
    canMoveTime = time;
    _canMoveTime = 0;
    canMove = true;
}

void MatchItem::NorClear(int) {
    // Ignores further hits on a piece that is already clearing, so its progress is not counted
    // twice. With Hp 2, the first hit calls DPSelectedItemHp, the second starts the clearing and a
    // third does nothing.
    if (Hp <= 0) return;
    --Hp;
    if (Hp == 0) {
        if (Board().CheckIsCollectClear(*this)) {
            SetBombClearState();
        } else {
            SetClearState();
        }
    } else if (DPSelectedItemHp) {
        DPSelectedItemHp(*this);
    }
}

void MatchItem::BombClear(int) {
    if (Hp <= 0) return;
    --Hp;
    // A blast also frees a piece that WasToSelectState had reserved.
    UnLock = false;
    if (Hp == 0) {
        // Called for its effect alone: a blast plays the bomb clear whatever the answer, while
        // NorClear chooses the state by it.
        Board().CheckIsCollectClear(*this);
        SetBombClearState();
    } else if (DPSelectedItemHp) {
        DPSelectedItemHp(*this);
    }
}

void MatchItem::SetSyntheticState() {
    SetStableState(MatchState::SyntheticState);
    CheckState = MatchCheckState::NONE;
}

void MatchItem::SetClearState() {
    Board().UpdateCurMissionProgress(MatchID, 1);
    SetStableState(MatchState::ClearingState);
    CheckState = MatchCheckState::NONE;
}

void MatchItem::SetBombClearState() {
    Board().UpdateCurMissionProgress(MatchID, 1);
    SetStableState(MatchState::ClearBombState);
    CheckState = MatchCheckState::NONE;
    // The clip ends later, when this life of the piece may be over, so the reference is tested
    // before use.
    const PieceRef self(this);
    SetMidMatchItemAni("BombClear", [self] {
        if (self) self->DestoryItem();
    });
}

void MatchItem::ShowDestoryEffect() {
    if (!Data) return;
    MatchTools::GetEffectObj(Data->AniEffectID, X, Y, static_cast<float>(Data->AniEffectDelay));
}

void MatchItem::DestoryItem() {
    MoveControl.canMove = false;
    // UnLock has to be read here, before it is reset below.
    if (!UnLock && IsOn(&GMatchItemData::CanFall) && board_) std::erase(Board().Spawner().ControlMatchItem, this);
    stableState = MatchState::CanClearState;
    UnLock = false;
    WasFind = false;
    // The handler is called through a copy, because InitializeItem empties DPSelectedItemClear and
    // could do so while the handler is still running.
    if (DPSelectedItemClear) CallCopy(DPSelectedItemClear, *this);
}

void MatchItem::WasToSelectState(Ref<Node> ray) {
    RayObj = ray;
    // True means that the piece is reserved: CanMove and the touch handlers refuse it until
    // BombClear, DestoryItem or a new life resets the flag.
    UnLock = true;
}

void MatchItem::AddFullPath(int x, int y) {
    SetStableState(MatchState::FallingState);
    CheckState = MatchCheckState::NotCheckState;
    X = x;
    Y = y;
    // The path starts where the node is now, not at a cell's centre, so a piece still in motion
    // can be sent on without a jump. CurSpeed is kept as well.
    MoveControl.StartMovePosition = GetLocalPosition();
    MoveControl.EndMovePosition = Stage().CalcPosition({x, y});
    MoveControl.canMove = true;
}

void MatchItem::SetSpriteFill() {
    CanFillSprite = true;
    for (const Ref<Sprite>& sprite : MatchSprite) sprite->SetFillAmount(0);
}

void MatchItem::UpdateItem() {
    const float delta = Time::Delta();
    if (!RunFaultTimers(delta)) return;
    // This canMove is the hold set by SetFullTime, not MoveControl.canMove. The frame in which the
    // hold runs out still returns, so movement begins with the next one.
    if (canMove) {
        _canMoveTime += delta;
        if (_canMoveTime >= canMoveTime) {
            _canMoveTime = 0;
            canMove = false;
        }
        return;
    }
    StepFill(delta);
    StepFall(delta);
}

bool MatchItem::RunFaultTimers(float delta) {
    // Catches a steady piece that has no health left but was never destroyed. Group heads, both
    // tortoise kinds and pieces without this timer may stand at 0 and are left alone.
    if (stableState == MatchState::SteadyState && !SpecialGroupHead && MatchID != ItemId::Tortoise &&
        MatchID != ItemId::TortoiseShell && Hp == 0 && hasHpFaultTimer_) {
        _hptime += delta;
        if (_hptime >= HpFaultSeconds) {
            _hptime = 0;
            Log::Error("触发容错机制:生命值为零 并未销毁");
            DestoryItem();
            return false;
        }
    }
    // These two states end by themselves: a hurt piece becomes unstable again after HurtSeconds,
    // and one stuck in creation is destroyed after CreateFaultSeconds.
    if (stableState == MatchState::IsHeart) {
        _hurttime += delta;
        if (_hurttime >= HurtSeconds) {
            _hurttime = 0;
            stableState = MatchState::UnStableState;
        }
    } else if (stableState == MatchState::CreateIngState) {
        _cleartime += delta;
        if (_cleartime >= CreateFaultSeconds) {
            _cleartime = 0;
            stableState = MatchState::UnStableState;
            Log::Error("触发容错机制:创建最后结束帧丢失");
            DestoryItem();
        }
    }
    return true;
}

void MatchItem::StepFill(float delta) {
    if (!CanFillSprite || MatchSprite.empty()) {
        CanFillSprite = false;
        return;
    }
    for (const Ref<Sprite>& sprite : MatchSprite) {
        // The fill follows the falling speed: a CurSpeed of 600 adds 10 per second, so a sprite
        // fills in 0.1 s.
        sprite->SetFillAmount(sprite->GetFillAmount() + CurSpeed / 60 * delta);
    }
    // The first sprite decides for all of them when the fill is over.
    if (MatchSprite.front()->GetFillAmount() < fillDoneAt_) return;
    for (const Ref<Sprite>& sprite : MatchSprite) {
        if (sprite->GetFillAmount() >= FillFull) sprite->SetFillAmount(1);
    }
    CanFillSprite = false;
}

void MatchItem::StepFall(float delta) {
    if (!MoveControl.canMove) return;
    // A piece matched or merged in mid-fall jumps to its cell, so that its clearing plays in the
    // right place. One hit by a blast stops where it is.
    if (IsIn(MatchState::ClearingState, MatchState::SyntheticState)) {
        CurSpeed = InitSpeed;
        SetLocalPosition(MoveControl.EndMovePosition);
        MoveControl.canMove = false;
        return;
    }
    if (stableState == MatchState::ClearBombState) {
        MoveControl.canMove = false;
        return;
    }
    AddSpeed += SpeedGainPerFrame;
    CurSpeed += AddSpeed * delta;
    if (CurSpeed >= MaxSpeed) {
        CurSpeed = MaxSpeed;
        AddSpeed = 0;
    }
    const Vec2 way = MoveControl.EndMovePosition - MoveControl.StartMovePosition;
    // Normalizing a path of no length would give NaN. With a zero direction the piece stays put
    // and, already being at the end height, lands in this frame.
    const Vec2 direction = glm::length(way) < 0.00001f ? Vec2(0) : glm::normalize(way);
    const Vec2 next = GetLocalPosition() + direction * CurSpeed * delta;
    const float endY = MoveControl.EndMovePosition.y;
    // Heights shrink during a fall. The state changes one step ahead of the landing, while the
    // piece still glides, so it can get its next path without stopping. With MaxSpeed * delta at
    // 20 and endY at 0, a next.y of 15 gives 15 - 20 = -5 and already counts.
    if (next.y + direction.y * MaxSpeed * delta <= endY) SetStableState(MatchState::UnStableState);
    if (next.y <= endY) {
        SetStableState(MatchState::UnStableState);
        SetLocalPosition(MoveControl.EndMovePosition);
        MoveControl.canMove = false;
        CurSpeed = InitSpeed;
        SetMidMatchItemAni(DropEndState());
        return;
    }
    // Keeps the steady clock at zero for as long as a piece is in the air.
    Board().Flow.Disturb();
    SetLocalPosition(next);
}

void MatchItem::Settle() {
    SetLocalPosition(Stage().CalcPosition(GetCell()));
}

bool MatchItem::TakesTouches() const {
    return !UnLock && stableState != MatchState::FallingState && Board().Flow.IsControl && CanMove();
}

// Serves both the press and the release. While a booster is selected, presses and drags are
// ignored and OnClick alone acts.
void MatchItem::OnPress(bool isOn) {
    if (!board_ || !StandsOnBoard() || !TakesTouches() || Board().Flow.CurUserType != BoosterSlot::None) return;
    if (Type == MatchType::NORMAL && IsIn(MatchState::MoveState, MatchState::SteadyState) && MatchAnimator) {
        const std::string_view current = MatchAnimator->GetCurrentState();
        if (isOn && current == "Idle") SetMidMatchItemAni("Press");
        // A release must not cut a running swap animation short.
        if (!isOn && current != "Swap_LR" && current != "Swap_UD") SetMidMatchItemAni("Idle");
    }
    Board().Swaps().EnterSweet(*this);
}

void MatchItem::OnDragOver() {
    if (!board_ || !StandsOnBoard() || UnLock || !CanMove() || Board().Flow.CurUserType != BoosterSlot::None) return;
    Board().Swaps().PressSweet(*this);
}

void MatchItem::OnDragEnd() {
    if (!board_ || !StandsOnBoard() || UnLock || !CanMove() || Board().Flow.CurUserType != BoosterSlot::None) return;
    Board().Swaps().ReleaseSweet();
}

void MatchItem::OnClick() {
    OnClick(X, Y);
}

// The given cell is used for a selected booster only; the rest works on the piece's own cell.
void MatchItem::OnClick(int x, int y) {
    if (!board_ || !StandsOnBoard()) return;
    MatchManager& board = Board();
    if (UnLock || stableState == MatchState::FallingState || !board.Swaps().ControlVerification()) return;
    board.Flow.checkGameOver = false;
    if (board.Flow.CurUserType != BoosterSlot::None) return board.Boosters().UseOn({x, y});
    if (CanMove()) board.Swaps().PressSweet(*this);
    // From here on, the tap sets off a bomb, which has to be steady and uncovered. It counts as a
    // move: the steps drop by one, the hints stop and the belts may advance.
    if (Type != MatchType::BOMB || stableState != MatchState::SteadyState || Stage().TopItemAll[GetCell()]) return;
    board.Flow.Disturb();
    board.Moves().SetCurSteps(board.Moves().CurSteps() - 1);
    board.Hints().Stop();
    board.Flow.CanChuanSongDaiMove = true;
    BombClear(0);
    if (board.Flow.HasBombsToPlace()) board.StartBombs().Start();
    board.Tutorial().Advance();
}

// A second call does nothing, so a piece cannot be returned twice.
void MatchItem::Recycle() {
    if (recycled_) return;
    recycled_ = true;
    MoveControl.canMove = false;
    slide_.Kill();
    KillTweens(GetNode());
    GetNode().SetActive(false);
    ReturnToPoolIfFree();
}

void MatchItem::LeavePool(std::string_view poolName) {
    poolName_ = poolName;
    recycled_ = false;
    // Marks a new life, so that the piece can be told from its earlier use.
    ++life_;
}

void MatchItem::LeaveCell() {
    if (cellsHolding_ > 0) --cellsHolding_;
    ReturnToPoolIfFree();
}

void MatchItem::ReturnToPoolIfFree() {
    // Runs after Recycle and after each LeaveCell, and whichever comes last returns the piece. If
    // two cells hold a recycled piece, the first LeaveCell leaves a count of 1 and the second
    // brings it to 0 and lets it go.
    if (!recycled_ || cellsHolding_ > 0) return;
    const Ref<ObjectPoolManager> pools = ObjectPoolManager::Of(GetNode());
    if (pools) {
        pools->RemoveObject(poolName_, GetNode());
    } else {
        // Without a pool above it, the piece has nowhere to return to and is destroyed.
        GetNode().Destroy();
    }
}

}  // namespace Tolva
