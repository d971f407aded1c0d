/*
 * Decides from two neighbouring characters whether a line may end between them: the prohibitions
 * are tested first, then spaces and wide scripts allow a break.
 */
#include "engine/widgets/LineBreaking.h"

#include <string_view>

namespace Tolva::LineBreaking {
namespace {

constexpr std::u32string_view NoStart =
    U"、。，．,.)）]］}｝」』】〕〉》〙〗”’:;：；!?！？・ー…‥〜～ゝゞヽヾ々"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ%％";
constexpr std::u32string_view NoEnd = U"(（[［{｛「『【〔〈《〘〖“‘";

// Scripts written without spaces, where a line may end between any two characters.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace

bool IsSpace(char32_t character) {
    return character == ' ' || character == '\t' || character == U'\u3000';
}

bool IsNoStart(char32_t character) {
    return NoStart.find(character) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // A run of spaces stays with the line it ends: in "a  b" the only break is just before "b".
    if (IsSpace(after)) return false;
    if (IsNoStart(after) || NoEnd.find(before) != std::u32string_view::npos) return false;
    return IsSpace(before) || IsWide(before) || IsWide(after);
}

}  // namespace Tolva::LineBreaking
