// What the board asks of a conveyor belt's head.
#pragma once

#include <optional>

#include "board/model/Cell.h"

namespace Tolva {

class IChanSongDai {
public:
    // Advances the boxes by one cell.
    virtual void NextLoop() = 0;
    // The cell of a random unbroken box, for a plane to aim at.
    virtual std::optional<Cell> FindLiveBox() = 0;

protected:
    ~IChanSongDai() = default;
};

}  // namespace Tolva
