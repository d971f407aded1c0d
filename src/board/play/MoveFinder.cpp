#include "board/play/MoveFinder.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace Tolva {
namespace {

using enum MatchShape;

// The eight cells around the destination that a pattern is made of.
enum Role { a1, a2, b1, b2, f1, f2, qa, qb, RoleCount };

// Each role's offset from the piece's own cell, for a move left, up, right and down.
constexpr std::array<std::array<Cell, RoleCount>, 4> RoleOffsets{{
    {{{-1, -1}, {-1, -2}, {-1, 1}, {-1, 2}, {-2, 0}, {-3, 0}, {-2, -1}, {-2, 1}}},
    {{{-1, -1}, {-2, -1}, {1, -1}, {2, -1}, {0, -2}, {0, -3}, {-1, -2}, {1, -2}}},
    {{{1, -1}, {1, -2}, {1, 1}, {1, 2}, {2, 0}, {3, 0}, {2, -1}, {2, 1}}},
    {{{-1, 1}, {-2, 1}, {1, 1}, {2, 1}, {0, 2}, {0, 3}, {-1, 2}, {1, 2}}},
}};

struct Pattern {
    std::vector<Role> roles;
    MatchShape shape;  // NONE: FOURCOLUMN for left and right moves, FOURCROSS for up and down.
};

const Pattern Patterns[] = {
    {{a1, a2, b1, b2}, FIVE}, {{a1, a2, f1, f2}, FIVEL}, {{b1, b2, f1, f2}, FIVEL}, {{a1, b1, f1, f2}, FIVET},
    {{a1, a2, b1}, NONE},     {{a1, b1, b2}, NONE},      {{a1, qa, f1}, FOURTIAN},  {{b1, qb, f1}, FOURTIAN},
    {{a1, a2}, THREE},        {{a1, b1}, THREE},         {{b1, b2}, THREE},         {{f1, f2}, THREE},
};

// A flag three cells away is only tested when the one two cells away holds, and a knight's move only when its
// diagonal holds.
std::optional<Cell> Prerequisite(Cell offset) {
    const int ax = std::abs(offset.x), ay = std::abs(offset.y);
    if (ay == 0 && ax == 3) return Cell{offset.x / 3 * 2, 0};
    if (ax == 0 && ay == 3) return Cell{0, offset.y / 3 * 2};
    if ((ax == 1 && ay == 2) || (ax == 2 && ay == 1)) return Cell{offset.x > 0 ? 1 : -1, offset.y > 0 ? 1 : -1};
    return std::nullopt;
}

}  // namespace

std::vector<AIMatchList> MoveFinder::CheckTipsMatchItem(Cell piece, const CellTest& same, const CellTest& partner) {
    // Each flag is tested once: unknown, clear or set, by its offset of at most three cells.
    enum : char { Unknown, Clear, Set };
    std::array<std::array<char, 7>, 7> flags{};
    const auto test = [&](Cell offset) {
        char& known = flags[offset.y + 3][offset.x + 3];
        if (known == Unknown) known = same(piece + offset) ? Set : Clear;
        return known == Set;
    };
    // A prerequisite has none of its own.
    const auto flag = [&](Cell offset) {
        const std::optional<Cell> before = Prerequisite(offset);
        return (!before || test(*before)) && test(offset);
    };
    std::vector<AIMatchList> found;
    for (int direction = MoveDirection::Left; direction <= MoveDirection::Down; ++direction) {
        if (!partner(piece + StepOf(direction))) continue;
        const auto& offsets = RoleOffsets[direction - MoveDirection::Left];
        for (const Pattern& pattern : Patterns) {
            bool all = true;
            for (const Role role : pattern.roles) all = all && flag(offsets[role]);
            if (!all) continue;
            MatchShape shape = pattern.shape;
            if (shape == NONE) {
                const bool across = direction == MoveDirection::Left || direction == MoveDirection::Right;
                shape = across ? FOURCOLUMN : FOURCROSS;
            }
            AIMatchList candidate{direction, shape, {piece}};
            for (const Role role : pattern.roles) candidate.List.push_back(piece + offsets[role]);
            found.push_back(std::move(candidate));
            break;
        }
    }
    return found;
}

}  // namespace Tolva
