#include "windows/account/TransferInput.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "windows/account/NewChangerNameWindow.h"

namespace Tolva::TransferInput {
namespace {

// The outline and shadow of a label on a green button, and on a grey one.
constexpr Color ReadyEdge{0x22 / 255.0f, 0x73 / 255.0f, 0x1a / 255.0f, 1};
constexpr Color WaitingEdge{0x5d / 255.0f, 0x64 / 255.0f, 0x78 / 255.0f, 1};
constexpr Vec2 EdgeShadow{0, -3};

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
    SetLook(button, look, ready);
}

void SetLook(const Ref<Button>& button, const Ref<Sprite>& look, bool ready) {
    look->SetSprite(ready ? "CommonAtlas/Button-confirm" : "CommonAtlas/gray");
    for (const Ref<Label>& label : button->GetNode().GetComponentsInChildren<Label>()) {
        label->SetOutlineColor(ready ? ReadyEdge : WaitingEdge);
        label->SetShadow(EdgeShadow, ready ? ReadyEdge : WaitingEdge);
    }
}

}  // namespace Tolva::TransferInput
