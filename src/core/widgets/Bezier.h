// Quadratic curves sampled into points, and a component that follows them: the flights of goals and coins.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace Tolva::BezierUtils {

// `segmentNum` points after the start, the last of them the end; none for a count below 1.
std::vector<Vec2> GetBeizerList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint, int segmentNum);
// The point of the curve through p0 and p2, pulled by p1, at t from 0 to 1.
Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);

}  // namespace Tolva::BezierUtils

namespace Tolva {

using BezierMoveCompleteDel = std::function<void()>;

class BezierMove final : public Component {
public:
    void Init(Vec2 startPos, Vec2 controlPos, Vec2 endPos, NodeRef moveTarget, float moveSpeed, int segmentNum);
    // The owner calls it once a frame; `moveComplete` runs once, when the last point is reached.
    void Move(const BezierMoveCompleteDel& moveComplete);

    const std::vector<Vec2>& GetPoints() const { return _allposArry; }
    bool IsComplete() const { return _isMoveComplete; }

private:
    int _segmentNum = 100;
    std::vector<Vec2> _allposArry;
    float _speed = 10;
    int _index = 0;
    Ref<Node> _moveTargte;
    bool _isMoveComplete = false;
};

}  // namespace Tolva
