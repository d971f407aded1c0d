// The base of everything that stands in a cell. The board drives a piece through its states and virtual operations.
//
// A piece's template has the piece's class and a Collider (main layer only) on its root, a MatchItemAniEvent beside
// its animator, and list="MatchSprite" on the sprites that fill in as it comes out of a spawner.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/Cell.h"
#include "board/piece/MatchItemAniEvent.h"
#include "board/piece/MatchState.h"
#include "board/piece/PieceRef.h"
#include "core/ui/UserControl.h"
#include "data/levels/GMatchItemData.h"
#include "engine/input/PointerListener.h"

namespace Tolva {

class BoardStage;
class MatchItem;
class MatchManager;

using DPSelectedMatchItemHpHandler = std::function<void(MatchItem& item)>;
using DPSelectedMatchItemClearHandler = std::function<void(MatchItem& item)>;

// A fall in progress.
struct MatchItemMove {
    bool canMove = false;
    Vec2 StartMovePosition{0, 0};
    Vec2 EndMovePosition{0, 0};
};

class MatchItem : public UserControl, public PointerListener {
public:
    // Falling, in board units and seconds.
    static constexpr float InitSpeed = 465;
    static constexpr float MaxSpeed = 1026;
    static constexpr float InitAddSpeed = 240;

    DPSelectedMatchItemHpHandler DPSelectedItemHp;  // After a hit that leaves hit points.
    DPSelectedMatchItemClearHandler DPSelectedItemClear;

    Controls<Sprite> MatchSprite{this, "MatchSprite", Optional};
    Control<Animator> MatchAnimator{this, {}, Optional};
    Control<MatchItemAniEvent> AniEvent{this, {}, Optional};
    Control<Node> SpriteObj{this, "SpriteObj", Optional};  // Of a multi-cell cover: shown on its head only.

    RowPtr<GMatchItemData> Data;
    MatchType Type = MatchType::NONE;
    int MatchID = 0;
    int ThreeMatchID = 0;  // The colour.
    std::vector<int> AssignList;
    int X = 0;
    int Y = 0;
    int Hp = 0;
    MatchCheckState CheckState = MatchCheckState::NONE;
    int NextCreateMatchId = 0;
    int waitIndex = 0;  // The delay of its goal flight, in hundredths of a second.

    bool UnLock = false;   // Reserved by a running effect.
    bool WasFind = false;  // Picked as a target by a seeking effect.
    Ref<Node> RayObj;

    // A piece of several cells is one head, which is its own SpecialGroupHead, and a proxy in each further cell.
    bool isSpecialHead = false;
    Ref<MatchItem> SpecialGroupHead;
    int SpecialGroup = -1;
    std::vector<Ref<MatchItem>> SpLists;  // The head's proxies.

    MatchItemMove MoveControl;
    float CurSpeed = InitSpeed;
    float AddSpeed = InitAddSpeed;
    bool CanFillSprite = false;  // It is still coming out of its spawner.

    // Begins a life of this pooled object.
    void InitializeItem(int x, int y, RowPtr<GMatchItemData> _data, MatchManager& _matchManager);

    MatchManager& Board() const;
    // The board it stands on, which may be the one that waits off screen.
    BoardStage& Stage() const;
    Cell GetCell() const { return {X, Y}; }
    // In its cell of the current board's main layer: the only pieces that touches and triggers see.
    bool StandsOnBoard() const;

    MatchState GetStableState() const { return stableState; }
    // Also zeroes the fault timers.
    void SetStableState(MatchState state);
    template <class... States>
    bool IsIn(States... states) const {
        return ((stableState == states) || ...);
    }
    bool IsAtRest() const { return IsIn(MatchState::UnStableState, MatchState::SteadyState); }
    // Cleared, set off, merging or about to be replaced.
    bool IsLeaving() const;
    // The sweep replaces the piece by item `createId`.
    void SetNextCreateState(int createId);

    // The switches of its row. A reserved piece neither matches, takes blasts, falls nor moves.
    bool CanThreeDestory() const { return !UnLock && IsOn(&GMatchItemData::CanThreeDestory); }
    bool CanThreeClear() const { return CanThreeDestory(); }
    bool CanBombClear() const { return !UnLock && IsOn(&GMatchItemData::CanBombClear); }
    bool CanFull() const { return !UnLock && IsOn(&GMatchItemData::CanFall); }
    bool CanNearClear() const { return IsOn(&GMatchItemData::CanNearClear); }
    bool CanTopCover() const { return IsOn(&GMatchItemData::CanTopCover); }
    bool CanTopFull() const { return IsOn(&GMatchItemData::CanTopFull); }
    bool CanBottomDestory() const { return IsOn(&GMatchItemData::CanBottomDestory); }
    bool CanAssignDestory() const { return IsOn(&GMatchItemData::CanAssign); }
    bool CanMove() const;

    // Plays a clip, when the template has it. With GetTime, gives 0.6 of the length of the clip `aniName`.
    float SetMidMatchItemAni(std::string_view state, bool GetTime = false, std::string_view aniName = {});
    // The clip must end in MyEndCallBack or SetItemCreateFinish. Replaces an earlier callback.
    void SetMidMatchItemAni(std::string_view state, std::function<void()> EndCallBack);
    void ShowTipMatchItem(int dir);
    void ShowTipNearMatchItem();

    // Takes the cell at once and slides there.
    void Move(int newX, int newY, float time, std::function<void()> action = {});
    // Holds its fall back for `time` seconds.
    void SetFullTime(float time);

    // Setting up: for each proxy of a fixed shape; last in InitializeItem; on a path's head once it is laid.
    virtual void InitSpecialItem(MatchItem& /*item*/) {}
    virtual void InitMatchItemHandler() {}
    virtual void InitMatchItem() {}

    // Colour hits and blast hits. A proxy passes its own cell on to its head.
    virtual void NorClear(int ClearColor);
    virtual void BombClear(int id);
    virtual void NorClear(int /*ClearColor*/, int /*x*/, int /*y*/) {}
    virtual void BombClear(int /*x*/, int /*y*/, int /*id*/) {}

    virtual void SetSyntheticState();
    virtual void SetClearState();
    virtual void SetBombClearState();
    virtual void CreateCollectState() {}
    virtual void ShowDestoryEffect();
    // Marks the piece for the sweep. A kind's override goes on to Recycle.
    virtual void DestoryItem();

    // For seeking effects.
    virtual bool CanWasPlaneToFind() const { return Hp > 0 && !WasFind && !UnLock; }
    // Whether a hit on it serves a goal.
    virtual bool ToFindBarrierSelf() { return true; }
    virtual void WasToSelectState(Ref<Node> ray);
    virtual void SetSelectAni(int /*changeid*/) {}
    // The world point at which flights towards it end: a curtain's gem.
    virtual Vec2 AimPoint() const { return GetPosition(); }
    virtual bool IsCurtain() const { return false; }
    // Of a card: the gem that the next colour hit lights.
    virtual Ref<Animator> GetObjPos() { return {}; }

    virtual void AddFullPath(int x, int y);
    virtual void SetSpriteFill();
    // The board calls it once a frame.
    virtual void UpdateItem();

    void OnClick() override;
    // A tap that aims a booster at the given cell.
    virtual void OnClick(int x, int y);
    void OnPress(bool isOn) override;
    void OnDragOver() override;
    void OnDragEnd() override;

    // Hides the piece and returns it to the pool it came from, which reuses it once its cell has dropped it.
    void Recycle();
    bool IsRecycled() const { return recycled_; }

protected:
    // The clip played on landing.
    virtual std::string_view DropEndState() const { return "DropEnd"; }

    float fillDoneAt_ = 0.98f;
    bool hasHpFaultTimer_ = true;

private:
    friend class MatchItemPool;
    friend class PieceLayer;
    friend class PieceRef;
    friend class StageSwitcher;

    bool IsOn(int GMatchItemData::* column) const { return !Data || (*Data).*column == 1; }
    bool TakesTouches() const;
    void LeavePool(std::string_view poolName);
    void EnterCell() { ++cellsHolding_; }
    void LeaveCell();
    void ReturnToPoolIfFree();
    // Gives false when the piece has removed itself.
    bool RunFaultTimers(float delta);
    void StepFill(float delta);
    void StepFall(float delta);
    void Settle();

    Ref<MatchManager> board_;
    Ref<BoardStage> stage_;
    MatchState stableState = MatchState::NONE;
    float _cleartime = 0;
    float _hurttime = 0;
    float _hptime = 0;
    bool canMove = false;  // A start delay is running.
    float canMoveTime = 0;
    float _canMoveTime = 0;
    Tween slide_;

    std::string poolName_;
    uint32_t life_ = 0;
    int cellsHolding_ = 0;
    bool recycled_ = false;
};

}  // namespace Tolva
