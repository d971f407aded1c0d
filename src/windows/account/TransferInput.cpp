#include "windows/account/TransferInput.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "windows/account/NewChangerNameWindow.h"

namespace Tolva::TransferInput {
namespace {

constexpr size_t ShortestPassword = 8, LongestPassword = 16;

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string Filter(std::string_view text, bool dropSpaces) {
    // The unshowable characters include the space, so each run between spaces is cleaned on its own.
    std::string kept;
    size_t from = 0;
    while (true) {
        const size_t space = text.find(' ', from);
        kept += NewChangerNameWindow::StripUnshowable(text.substr(from, space - from));
        if (space == std::string_view::npos) return kept;
        if (!dropSpaces) kept += ' ';
        from = space + 1;
    }
}

bool IsGoodPassword(std::string_view text) {
    return text.size() >= ShortestPassword && text.size() <= LongestPassword && std::ranges::all_of(text, IsAsciiAlnum);
}

void SetReady(const Ref<Button>& button, const Ref<Sprite>& look, bool ready) {
    button->SetInteractable(ready);
    look->SetSprite(ready ? "CommonAtlas/button-green" : "CommonAtlas/button-grey");
}

}  // namespace Tolva::TransferInput
