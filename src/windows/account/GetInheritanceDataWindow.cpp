/*
 * Fills a player's name and level into two translated texts and reports the answer as a Close or
 * Confirm event; what follows is up to the listener.
 */
#include "windows/account/GetInheritanceDataWindow.h"

#include "core/text/Languages.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

constexpr int NameText = 6114, LevelText = 6115;

}  // namespace

TOLVA_COMPONENT(GetInheritanceDataWindow);

void GetInheritanceDataWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, GetInheritanceDataEvent::Close);
    RaiseOnClick(OkBtn, GetInheritanceDataEvent::Confirm);
}

void GetInheritanceDataWindow::InitWindow(const std::string& name, int level) {
    // The name is captured by value, so the callback does not depend on the caller's string. For
    // level 12, "XXX" in the level text becomes "12".
    Global::GetLanguagesStr(NameLabel, NameText,
                            [this, name](const std::string& text) { NameLabel->SetText(Replace(text, "XXX", name)); });
    Global::GetLanguagesStr(LevelLabel, LevelText, [this, level](const std::string& text) {
        LevelLabel->SetText(Replace(text, "XXX", std::to_string(level)));
    });
}

}  // namespace Tolva
