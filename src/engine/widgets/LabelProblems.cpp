/*
 * Keeps one list of problems for the whole process: Report fills it, List and Describe read it,
 * and Reset empties it.
 */
#include "engine/widgets/LabelProblems.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Node.h"

namespace Tolva::LabelProblems {
namespace {

constexpr size_t MaxKept = 500;

std::vector<Problem>& Kept() {
    static std::vector<Problem> problems;
    return problems;
}

}  // namespace

void Report(Kind kind, const Node& label, std::string_view text, std::string_view detail) {
    std::vector<Problem>& problems = Kept();
    if (problems.size() >= MaxKept) return;
    Problem problem{kind, label.GetPath(), std::string(text), std::string(detail)};
    // All four fields are compared, so the same label with another text counts as a new problem.
    if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(std::move(problem));
}

// This is the live list, not a copy: a later Report or Reset changes what the caller holds.
const std::vector<Problem>& List() {
    return Kept();
}

std::string Describe() {
    std::string lines;
    for (const Problem& problem : Kept()) {
        if (problem.kind == Kind::MissingGlyph) {
            lines += fmt::format("missing glyph {} in {}: {}\n", problem.detail, problem.path, problem.text);
        } else {
            lines += fmt::format("overflow {}: {}\n", problem.path, problem.text);
        }
    }
    return lines;
}

void Reset() {
    Kept().clear();
}

}  // namespace Tolva::LabelProblems
