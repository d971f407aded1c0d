/*
 * Holds the guided moves as one table and plays those of a level in order. Begin copies the
 * level's steps and raises the first; each Advance raises the next, or TutorialDone after the
 * last. The two flags decide through AllowsInput whether the player may act.
 */
#include "board/play/TutorialScript.h"

#include "board/MatchManager.h"

namespace Tolva {
namespace {

using namespace MoveDirection;

struct ScriptStep {
    int level;
    NewConrolData data;
};

// Steps of a level play in table order. In the first entry the open cells are (2, 4), (3, 4), (4,
// 4) and (4, 3), and both moves describe one swap, started from either end.
const ScriptStep Steps[] = {
    {1, {6327, {2, 4, 3, 4, 4, 4, 4, 3}, {{4, 3, Down}, {4, 4, Up}}}},
    {2, {6328, {2, 4, 3, 4, 4, 3, 4, 4, 5, 4}, {{4, 3, Down}, {4, 4, Up}}}},
    {2, {6329, {4, 4}, {{4, 4, Tap}}}},
    {3, {6330, {2, 3, 2, 4, 3, 3, 3, 4, 4, 3}, {{3, 3, Right}, {4, 3, Left}}}},
    {3, {6331, {3, 4}, {{3, 4, Tap}}}},
    {4, {6332, {3, 5, 4, 5, 5, 5, 5, 4, 5, 3, 6, 5}, {{6, 5, Left}, {5, 5, Right}}}},
    {4, {6333, {5, 5}, {{5, 5, Tap}}}},
    {5, {6334, {2, 4, 3, 4, 4, 4, 4, 3, 5, 4, 6, 4}, {{4, 3, Down}, {4, 4, Up}}}},
    {5, {6335, {4, 4, 4, 3}, {{4, 3, Down}, {4, 4, Up}}}},
};

}  // namespace

std::vector<NewConrolData> TutorialScript::StepsOf(int storyLevel) {
    std::vector<NewConrolData> steps;
    for (const ScriptStep& step : Steps) {
        if (step.level == storyLevel) steps.push_back(step.data);
    }
    return steps;
}

// A level without steps leaves both flags false, so input stays free.
void TutorialScript::Begin(int storyLevel) {
    NewConrolDataLists = StepsOf(storyLevel);
    isNewTime = newPlayerControl = !NewConrolDataLists.empty();
    newPlayerControlCount = 0;
    newPlayerControlMaxCount = static_cast<int>(NewConrolDataLists.size());
    if (isNewTime) RaiseStep();
}

void TutorialScript::RaiseStep() {
    const NewConrolData& step = NewConrolDataLists.at(newPlayerControlCount);
    board_.Raise(BoardEvent::TutorialStep, {.IDType = step.DesId, .obj = step.xy, .obj1 = step.lists});
}

// Without a running script this does nothing, so counted moves can call it on any level.
void TutorialScript::Advance() {
    if (!isNewTime) return;
    ++newPlayerControlCount;
    if (newPlayerControlCount >= newPlayerControlMaxCount) {
        isNewTime = newPlayerControl = false;
        board_.Raise(BoardEvent::TutorialDone);
        return;
    }
    newPlayerControl = true;
    RaiseStep();
}

}  // namespace Tolva
