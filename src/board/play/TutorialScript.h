// The guided first moves of the first story levels: which cells each step leaves open and which moves it allows.
#pragma once

#include <vector>

#include "board/BoardEvent.h"

namespace Tolva {

class MatchManager;

struct NewConrolData {
    int DesId = 0;        // The instruction's text.
    std::vector<int> xy;  // The open cells, as x, y pairs.
    std::vector<ControlMatchItem> lists;
};

class TutorialScript {
public:
    // Story levels up to this one have a script.
    static constexpr int LastScriptedLevel = 5;

    explicit TutorialScript(MatchManager& board) : board_(board) {}

    bool isNewTime = false;         // A script runs.
    bool newPlayerControl = false;  // Its step waits for the guided move.
    int newPlayerControlCount = 0;
    int newPlayerControlMaxCount = 0;
    std::vector<NewConrolData> NewConrolDataLists;

    static std::vector<NewConrolData> StepsOf(int storyLevel);
    // Runs the script of that story level, raising its first step; any other level runs none.
    void Begin(int storyLevel);
    bool AllowsInput() const { return !isNewTime || newPlayerControl; }
    // After a counted move or a bomb tap: the next step, or the end.
    void Advance();

private:
    void RaiseStep();

    MatchManager& board_;
};

}  // namespace Tolva
