// The pieces that the player swaps and matches, and the special cells of the main and bottom layers.
#pragma once

#include "board/piece/MatchItem.h"

namespace Tolva {

// A plain colour piece, items 10001 to 10008.
class BaseMatchItem final : public MatchItem {
public:
    void AddFullPath(int x, int y) override;
    void SetClearState() override;
    void CreateCollectState() override { SetBombClearState(); }
    // 0 only flashes the piece; any other id marks it to turn into that bomb.
    void SetSelectAni(int changeid) override;
    void DestoryItem() override;
};

// Stands in every free cell of the main layer.
class EmptyMatchItem final : public MatchItem {
public:
    void InitMatchItemHandler() override { SetStableState(MatchState::SteadyState); }
    // Only goes back to its pool: the state stays as it is.
    void DestoryItem() override { Recycle(); }
};

// The two ends of a portal.
class EnterMatchItem final : public MatchItem {
public:
    void InitMatchItemHandler() override;
};

class ExitMatchItem final : public MatchItem {
public:
    void InitMatchItemHandler() override;
};

// Marks a bottom cell where pieces that may leave the board are collected.
class CollectPointMatchItem final : public MatchItem {
public:
    void DestoryItem() override;
};

}  // namespace Tolva
