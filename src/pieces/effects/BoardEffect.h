// The base of the pooled objects that bombs and boosters launch over the board: each is started by one operation,
// driven by its clips' events and its own steps, and at its end leaves the board's registries and its pool takes it
// back.
#pragma once

#include <string_view>
#include <vector>

#include "board/MatchTools.h"
#include "board/model/Cell.h"
#include "board/model/WaitInterfaces.h"
#include "engine/Widgets.h"

namespace Tolva {

class MatchItem;
class MatchManager;

class BoardEffect : public Component {
public:
    // Null once it has ended.
    MatchManager* GetBoard() const { return _matchManager.Get(); }
    // Clip events: DoShake shakes the board for its argument's seconds.
    bool OnAnimationEvent(const AnimationEvent& event) override;

protected:
    template <class T>
    static Ref<T> Take(std::string_view poolName, Vec2 position) {
        return MatchTools::GetEffect<T>(poolName, position);
    }

    MatchManager& Board() const { return *_matchManager; }
    void SetAni(std::string_view state);
    // The events of the kind's own clips.
    virtual bool OnEffectEvent(const AnimationEvent& /*event*/) { return false; }
    // Also ends its tweens.
    void ReturnToPool();
    // The piece whose body a trigger reports, when it stands on the board being played.
    static MatchItem* TouchedPiece(Collider& other);
    // Whether this life of the effect has hit the cell yet; notes it as hit.
    bool FirstHitOn(Cell cell);

    std::vector<Cell> ve2list;  // The cells hit in this life.

    Ref<MatchManager> _matchManager;
};

// An effect that holds back the belts and the failure verdict while it runs.
class WaitingEffect : public BoardEffect, public IMatchWaiting {
public:
    void AddWatiingList() override;
    void RemoveWaitingList() override;
    // A pooled object that is put away while registered lets the board go.
    void OnDisable() override { RemoveWaitingList(); }

private:
    bool waiting_ = false;
};

}  // namespace Tolva
