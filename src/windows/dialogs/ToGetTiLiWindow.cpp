/*
 * Writes a received amount into two labels, and raises Close from its button.
 */
#include "windows/dialogs/ToGetTiLiWindow.h"

#include "core/text/Languages.h"
#include "engine/base/Strings.h"

namespace Tolva {

TOLVA_COMPONENT(ToGetTiLiWindow);

void ToGetTiLiWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn1, WindowEvent::Close);
}

void ToGetTiLiWindow::InitWindow(int add) {
    AddTiLiLabel->SetNumber(add);
    // The amount takes the place of the XXX mark in the language text.
    AddTiLiTxt->SetText(Replace(Global::GetLanguagesStr(std::string_view("XXX")), "XXX", std::to_string(add)));
}

}  // namespace Tolva
