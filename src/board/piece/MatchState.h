// The states through which a piece passes, from its placement to its removal.
#pragma once

namespace Tolva {

enum class MatchState {
    NONE = 0,           // Inert: promised to a piece that is flying in.
    UnStableState = 1,  // Settled or about to; waits for the match test.
    SteadyState = 2,    // At rest and in no match.
    ClearingState = 3,  // Cleared by a match; its clip is playing.
    FallingState = 4,
    CanClearState = 5,  // Finished; the sweep frees its cell.
    CanCollectState = 6,
    CreateState = 7,          // The sweep replaces it by NextCreateMatchId.
    SyntheticState = 8,       // Merging into a booster.
    MoveState = 9,            // Being swapped.
    ClearBombState = 10,      // Cleared by a blast, or a bomb going off.
    CreateIngState = 11,      // Playing its creation clip.
    CanSeleckState = 12,      // The sweep clears it with its own colour.
    CreateUnstableBomb = 13,  // The sweep replaces it by an unstable NextCreateMatchId.
    UnstableBomb = 14,        // The sweep sets it off as soon as it is not reserved.
    IsWaitEat = 15,           // A portal entrance.
    IsEating = 16,
    IsEatFull = 17,       // A portal exit.
    IsHeart = 18,         // Playing its hurt reaction.
    SyntheticClear = 19,  // Used up by a merge or a bomb pair; the sweep removes it.
};

enum class MatchCheckState {
    NONE = 0,
    DetectableState = 1,  // The sweep may run the match test on it.
    NotCheckState = 10,   // Waits for neighbours of its colour to settle.
};

}  // namespace Tolva
