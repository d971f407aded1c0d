/*
 * Samples a quadratic curve into points and moves a node along them. Init fills the points and
 * resets the progress; each Move then eases toward the current point, or goes on to the next once
 * it is near enough.
 */
#include "core/widgets/Bezier.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace Tolva {
namespace {

// Easing covers only a part of the remaining distance, so a point counts as reached within this
// distance.
constexpr float Arrived = 0.1f;

}  // namespace

TOLVA_COMPONENT(BezierMove);

Vec2 BezierUtils::CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    const float u = 1 - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

std::vector<Vec2> BezierUtils::GetBeizerList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint, int segmentNum) {
    std::vector<Vec2> points;
    // Counting from 1 leaves out the start and makes the last t exactly 1: four segments give
    // 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}

void BezierMove::Init(Vec2 startPos, Vec2 controlPos, Vec2 endPos, NodeRef moveTarget, float moveSpeed,
                      int segmentNum) {
    _index = 0;
    _moveTargte = moveTarget;
    _speed = moveSpeed;
    _segmentNum = segmentNum;
    _allposArry = BezierUtils::GetBeizerList(startPos, controlPos, endPos, segmentNum);
    _isMoveComplete = false;
}

void BezierMove::Move(const BezierMoveCompleteDel& moveComplete) {
    if (_allposArry.empty()) return Log::Error("没有初始化贝赛尔曲线的所有的路径点");
    if (_isMoveComplete) return;
    const Vec2 target = _allposArry[_index];
    const Vec2 at = _moveTargte->GetPosition();
    if (glm::distance(at, target) > Arrived) {
        // The clamp keeps a long frame from overshooting: at speed 10, a frame of 0.05 s covers
        // half the remaining distance, and one of 0.1 s or more lands on the point.
        _moveTargte->SetPosition(glm::mix(at, target, std::clamp(_speed * Time::Delta(), 0.0f, 1.0f)));
        return;
    }
    if (++_index <= _segmentNum - 1) return;
    _index = _segmentNum - 1;
    if (moveComplete) moveComplete();
    _isMoveComplete = true;
}

}  // namespace Tolva
