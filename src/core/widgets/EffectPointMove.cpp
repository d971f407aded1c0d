#include "core/widgets/EffectPointMove.h"

#include "core/util/Numbers.h"
#include "engine/anim/Tween.h"

namespace Tolva {
namespace {

// Seconds per unit of distance, for the slowest and fastest legs, halved.
constexpr double SlowestPace = 3;
constexpr double FastestPace = 1.5;

}  // namespace

TOLVA_COMPONENT(EffectPointMove);

void EffectPointMove::Start() {
    isPlay = !ListObj.empty();
    for (const Ref<Node>& marker : ListObj) ListVec.push_back(marker->GetLocalPosition());
    if (ListVec.empty()) return;
    EffectObj->SetLocalPosition(ListVec.front());
    // With one marker there is nowhere to go: the effect rests on it.
    if (ListVec.size() < 2) return;
    MoveLeg(1);
}

void EffectPointMove::MoveLeg(int leg) {
    Index = leg;
    const Vec2 target = ListVec[leg];
    const float distance = Global::GetTwoPointDistance(EffectObj->GetLocalPosition(), target);
    const auto pace = static_cast<float>(Global::GetRandomFloat(FastestPace, SlowestPace, 1));
    Tweens().MoveLocal(EffectObj, target, pace * 2 * distance).SetEase(Ease::Linear).OnComplete([this, leg] {
        MoveLeg(leg + 1 < std::ssize(ListVec) ? leg + 1 : 0);
    });
}

}  // namespace Tolva
