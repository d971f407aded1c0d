// Where a line of text may end: after spaces, and between Japanese characters, except that no line starts with
// closing punctuation or a small kana, and none ends with an opening bracket.
#pragma once

namespace Tolva::LineBreaking {

bool IsSpace(char32_t character);
// Whether a line may end between the two characters.
bool CanBreakBetween(char32_t before, char32_t after);
// Characters that no line may start with.
bool IsNoStart(char32_t character);

}  // namespace Tolva::LineBreaking
