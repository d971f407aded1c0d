// What the small objects that fly to a goal counter share. The board stays unsteady from launch to arrival.
#pragma once

#include <functional>

#include "engine/Widgets.h"

namespace Tolva {

class MatchCollectItem;
class MatchManager;

struct FlightCurve {
    Vec2 Ve3Level{-0.3f, -0.6f};  // From the start to the control point, in world units.
    int _segmentNum = 20;
    float seconds = 0.8f;
    Ease ease = Ease::InSine;
};

// Flies a pooled effect from where it is to a world point, runs `arrive` and returns the effect to its pool.
void FlyAlongCurve(MatchManager& board, NodeRef effect, Vec2 target, const FlightCurve& curve,
                   std::function<void()> arrive);

// Template: Ve3Level="x,y" and _segmentNum replace the kind's own.
class CollectFlight : public Component {
public:
    void Configure(const Attributes& attributes) override;
    void Update() override;

protected:
    // The board counts the flight as in the air from here, its start delay included, until it lands.
    void Launch(MatchManager& board);
    // Arrived, or given up on its way: the board no longer waits for it.
    void Land();
    // From twice its size to its own.
    void Shrink();
    void FlyToCounter(Ref<MatchCollectItem> collect);
    // To the point where the counter stood when the flight took its aim; a counter that moves since is not followed.
    void FlyToCounter(Ref<MatchCollectItem> collect, Vec2 aim);

    Ref<MatchManager> _matchManager;
    FlightCurve curve_;
};

}  // namespace Tolva
