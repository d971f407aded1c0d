// The outlines that matched pieces can form. The values rank them for hints.
#pragma once

#include "board/ItemIds.h"

namespace Tolva {

enum class MatchShape {
    NONE = 0,
    THREE = 1,
    FOURTIAN = 10,    // A square.
    FOURCROSS = 11,   // Four in a row.
    FOURCOLUMN = 12,  // Four in a column.
    FIVEII = 24,      // A plus.
    FIVET = 25,
    FIVEL = 30,
    FIVE = 40,
};

// The item that a shape leaves behind; 0 for none. A rocket flies across the line that made it.
constexpr int BoosterOf(MatchShape shape) {
    switch (shape) {
    case MatchShape::FOURTIAN: return ItemId::Plane;
    case MatchShape::FOURCROSS: return ItemId::ColumnRocket;
    case MatchShape::FOURCOLUMN: return ItemId::RowRocket;
    case MatchShape::FIVEII:
    case MatchShape::FIVET:
    case MatchShape::FIVEL: return ItemId::Tnt;
    case MatchShape::FIVE: return ItemId::LightBall;
    default: return 0;
    }
}

}  // namespace Tolva
