// The labels seen drawing a character that no font has, or text that does not fit their box, for the checks that
// walk every screen. A label looks at itself only when it draws its text anew, so this costs nothing frame to frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tolva {

class Node;

namespace LabelProblems {

enum class Kind { MissingGlyph, Overflow };

struct Problem {
    Kind kind;
    std::string path;
    std::string text;
    std::string detail;  // For a missing glyph, the characters lacking, as "U+2605".

    bool operator==(const Problem&) const = default;
};

// Each problem is kept once; past a few hundred the rest are dropped, since one is enough to act on.
void Report(Kind kind, const Node& label, std::string_view text, std::string_view detail = {});
const std::vector<Problem>& List();
// One line a problem: "overflow Window/Box/Label: text".
std::string Describe();
void Reset();

}  // namespace LabelProblems
}  // namespace Tolva
