// Resolves matches: finds the group of a piece, cuts it into shapes and clears each line of three where it stands or
// flies the pieces of a bigger shape into its booster cell, where the sweep then creates the booster.
#pragma once

#include <vector>

#include "board/matching/MatchDetector.h"
#include "board/matching/ShapeCutter.h"
#include "engine/base/Ref.h"

namespace Tolva {

class BoardStage;
class MatchItem;
class MatchManager;

class ShapeMerger {
public:
    // Seconds after the last line of three that the combo sound starts again from its first pitch.
    static constexpr float ComboSeconds = 1;

    explicit ShapeMerger(MatchManager& board) : board_(board) {}

    int ComThree = 0;
    float ComTime = 0;
    // Pieces that flew into a booster and wait for their goal flights; shared by every merge in flight.
    std::vector<Ref<MatchItem>> collectAllMatchItem;

    // Whether the cell may join the group of `item`.
    bool CheckTheSameMatch(const MatchItem& item, Cell cell) const;
    // Would `item`, standing at `at`, complete a line or a square?
    bool CheckNearCanThreeMatchSweets(const MatchItem& item, Cell at) const;

    // The cascade path: gives whether a group was found and merged.
    bool CheckMatchNewSweets(MatchItem& item);
    // The move path: the group of `sweet` at its new cell, or empty.
    std::vector<Cell> MatchNewSweets(MatchItem& sweet, int newX, int newY);
    void MatchMerge(std::span<const Cell> group);
    void MatchMoveMerge(std::span<const Cell> group);
    void ClearToShape(const CellShape& shape);

    void StepCombo(float delta);

private:
    void ClearInPlace(std::vector<MatchItem*> pieces);
    void Complete(MatchItem& point, MatchShape shape, const std::vector<Ref<MatchItem>>& flying);

    MatchManager& board_;
    MatchDetector detector_;
    ShapeCutter cutter_;
};

}  // namespace Tolva
