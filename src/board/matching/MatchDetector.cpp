/*
 * Tests a cell for a line or square first, and only then floods outwards through same-coloured
 * neighbours.
 */
#include "board/matching/MatchDetector.h"

#include <algorithm>

namespace Tolva {

bool MatchDetector::CheckNearCanThreeMatchSweets(Cell at, const SameColour& same) {
    // `at` itself is never asked about, so a cell can be tested before the piece is there. The
    // middle of a line is covered by the left and upper cases alone.
    const auto S = [&](int dx, int dy) { return same(at + Cell{dx, dy}); };
    return (S(-1, 0) && (S(-2, 0) || S(1, 0) || (S(0, -1) && S(-1, -1)))) ||
           (S(0, -1) && (S(0, -2) || S(0, 1) || (S(1, 0) && S(1, -1)))) ||
           (S(1, 0) && (S(2, 0) || (S(0, 1) && S(1, 1)))) || (S(0, 1) && (S(0, 2) || (S(-1, 0) && S(-1, 1))));
}

// The result is the detector's own list, overwritten by the next call.
const std::vector<Cell>& MatchDetector::Collect(Cell start, Cell around, const SameColour& same) {
    MatchItemList.clear();
    tempNearLists.clear();
    if (!CheckNearCanThreeMatchSweets(around, same)) return MatchItemList;
    MatchItemList.push_back(start);
    Expand(around, same);
    // The queue grows while it is walked, so it is walked by index.
    for (size_t next = 0; next < tempNearLists.size(); ++next) Expand(tempNearLists[next], same);
    return MatchItemList;
}

void MatchDetector::Expand(Cell cell, const SameColour& same) {
    for (const Cell step : {Step::Left, Step::Up, Step::Right, Step::Down}) {
        const Cell neighbour = cell + step;
        // `same` is also asked about cells past the edge and must refuse them, or the flood would
        // not end.
        if (!same(neighbour) || InGroup(neighbour)) continue;
        tempNearLists.push_back(neighbour);
        MatchItemList.push_back(neighbour);
    }
}

bool MatchDetector::InGroup(Cell cell) const {
    return std::ranges::find(MatchItemList, cell) != MatchItemList.end();
}

}  // namespace Tolva
