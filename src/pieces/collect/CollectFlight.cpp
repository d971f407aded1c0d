/*
 * Moves collected objects to a goal counter along a quadratic curve and keeps the board's count of
 * flights in step. Launch raises the count and stores the board; Land lowers it and forgets the
 * board, so a stored board marks a flight in the air. FlyToCounter hands the path to
 * FlyAlongCurve, which runs the arrival callback and then recycles the object.
 */
#include "pieces/collect/CollectFlight.h"

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"

namespace Tolva {

namespace {

constexpr float ShrinkTime = 0.8f;

// The quadratic curve from `start` through the pull of `control` to `end`, at t = 1/n .. 1.
std::vector<Vec2> SampleCurve(Vec2 start, Vec2 control, Vec2 end, int segments) {
    std::vector<Vec2> points;
    for (int i = 1; i <= segments; ++i) {
        // With 4 segments t is 0.25, 0.5, 0.75 and 1: the start is left out, and the last point is
        // exactly the end.
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
        points.push_back(start * (u * u) + control * (2 * u * t) + end * (t * t));
    }
    return points;
}

}  // namespace

void FlyAlongCurve(MatchManager& board, NodeRef effect, Vec2 target, const FlightCurve& curve,
                   std::function<void()> arrive) {
    const Vec2 start = effect->GetPosition();
    const Ref<MatchManager> owner = board;
    const Ref<Node> flyer = effect;
    // The tween belongs to the board, not to the flying object. A segment count below 1 is raised
    // to 1, which leaves the target as the single point instead of an empty path.
    board.Tweens()
        .Path(effect, SampleCurve(start, start + curve.Ve3Level, target, std::max(curve._segmentNum, 1)), curve.seconds)
        .SetEase(curve.ease)
        .OnUpdate([owner] {
            if (owner) owner->Flow.Disturb();
        })
        .OnComplete([flyer, arrive = std::move(arrive)] {
            // The callback runs before the object is recycled, so it still finds it in the state
            // of this flight.
            if (arrive) arrive();
            if (flyer) MatchTools::RecyclingPrefabObj(flyer);
        });
}

void CollectFlight::Configure(const Attributes& attributes) {
    attributes.Read("Ve3Level", curve_.Ve3Level);
    attributes.Read("_segmentNum", curve_._segmentNum);
}

void CollectFlight::Update() {
    // Nothing counts as settled while something is on its way to a counter.
    if (_matchManager) _matchManager->Flow.Disturb();
}

void CollectFlight::Launch(MatchManager& board) {
    // Closes a flight still open from an earlier use, so that launches and arrivals stay paired.
    Land();
    _matchManager = board;
    board.Goals().FlightLaunched();
}

void CollectFlight::Land() {
    // Without a board nothing is counted, which makes a repeated Land harmless to the count.
    if (_matchManager) _matchManager->Goals().FlightArrived();
    _matchManager = {};
}

void CollectFlight::Shrink() {
    GetNode().SetLocalScale(2);
    Tweens().Scale(GetNode(), 1, ShrinkTime);
}

void CollectFlight::FlyToCounter(Ref<MatchCollectItem> collect) {
    FlyToCounter(collect, collect ? collect->GetPosition() : Vec2{});
}

void CollectFlight::FlyToCounter(Ref<MatchCollectItem> collect, Vec2 aim) {
    if (!_matchManager || !collect) {
        Land();
        // No tween will run to recycle the object at its end, so it goes back here.
        MatchTools::RecyclingPrefabObj(GetNode());
        return;
    }
    const Ref<CollectFlight> self = this;
    FlyAlongCurve(*_matchManager, GetNode(), aim, curve_, [self, collect] {
        if (collect) collect->SetAniCollectNumber();
        if (self) self->Land();
    });
}

}  // namespace Tolva
