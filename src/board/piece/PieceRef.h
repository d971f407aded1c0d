// A handle to one life of a piece: unlike a Ref, it also reads as empty once the piece has been removed.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace Tolva {

class MatchItem;

class PieceRef {
public:
    PieceRef() = default;
    PieceRef(MatchItem* piece);
    PieceRef(MatchItem& piece) : PieceRef(&piece) {}

    MatchItem* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    // Throws when empty.
    MatchItem* operator->() const;
    MatchItem& operator*() const { return *operator->(); }

private:
    Ref<MatchItem> piece_;
    uint32_t life_ = 0;
};

}  // namespace Tolva
