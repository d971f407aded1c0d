/*
 * Turns named clip events into state changes of the piece that Awake finds at or above its node.
 * OnAnimationEvent dispatches each name to a handler. Handlers that need the piece do nothing
 * without one, while SetDepth and MyEndCallBack work regardless.
 */
#include "board/piece/MatchItemAniEvent.h"

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/goals/GoalTracker.h"
#include "board/piece/MatchItem.h"
#include "engine/base/CallCopy.h"

namespace Tolva {
namespace {

// How long an effect named by a clip stays, in seconds.
constexpr float ClipEffectSeconds = 2;

}  // namespace

TOLVA_COMPONENT(MatchItemAniEvent);

void MatchItemAniEvent::Awake() {
    item = GetNode().GetComponentInParent<MatchItem>();
}

void MatchItemAniEvent::SetIsHurt() {
    if (item) item->SetStableState(MatchState::IsHeart);
}

void MatchItemAniEvent::CheckWuGuKe() {
    if (!item) return;
    item->SetStableState(MatchState::SteadyState);
    item->Board().Goals().CheckWuguoKE();
}

void MatchItemAniEvent::SetItemDestoryItem() {
    if (item) item->SetStableState(MatchState::CanClearState);
}

// The state and CheckState are written before the callback runs, so the callback sees a settled
// piece and its own state change is the one that lasts.
void MatchItemAniEvent::SetItemCreateFinish() {
    if (!item) return;
    item->SetStableState(MatchState::UnStableState);
    item->CheckState = MatchCheckState::NotCheckState;
    MyEndCallBack();
}

void MatchItemAniEvent::ShowEffect() {
    if (item) item->ShowDestoryEffect();
}

void MatchItemAniEvent::ShowEffectString(std::string_view effect) {
    if (item) MatchTools::GetEffectObj(effect, item->X, item->Y, ClipEffectSeconds);
}

// Keeps the second sprite one step above the first: a depth of 5 gives 5 and 6.
void MatchItemAniEvent::SetDepth(int depth) {
    if (itemSprite) itemSprite->SetDepth(depth);
    if (itemSprite002) itemSprite002->SetDepth(depth + 1);
}

void MatchItemAniEvent::MyEndCallBack() {
    // One-shot: a clip that reports its end twice runs the callback once.
    const std::function<void()> callback = std::exchange(EndCallBack, nullptr);
    // The field is already empty here, so a callback may install the next EndCallBack without
    // losing it.
    if (callback) callback();
}

bool MatchItemAniEvent::OnAnimationEvent(const AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == "SetIsHurt") {
        SetIsHurt();
    } else if (name == "SetIsHurtFinish") {
        // The handler is empty, but the name must be listed for the event to count as handled.
        SetIsHurtFinish();
    } else if (name == "CheckWuGuKe") {
        CheckWuGuKe();
    } else if (name == "SetItemDestoryItem") {
        SetItemDestoryItem();
    } else if (name == "SetItemCreateFinish") {
        SetItemCreateFinish();
    } else if (name == "ShowEffect") {
        ShowEffect();
    } else if (name == "ShowEffectString") {
        ShowEffectString(event.argument);
    } else if (name == "SetDepth") {
        SetDepth(event.IntArgument());
    } else if (name == "MyEndCallBack") {
        MyEndCallBack();
    } else {
        return false;
    }
    return true;
}

}  // namespace Tolva
