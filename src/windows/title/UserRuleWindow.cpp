/*
 * Fills a scrolling page with one of two legal texts and its title, then fits the drag area to the
 * finished text.
 */
#include "windows/title/UserRuleWindow.h"

#include "core/text/Languages.h"
#include "engine/assets/Package.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"

namespace Tolva {

TOLVA_COMPONENT(UserRuleWindow);

void UserRuleWindow::InitializeComponent() {
    RaiseOnClick(ReturnBtn, WindowEvent::Close);
    RaiseOnClick(CloseBtn, WindowEvent::Close);
}

void UserRuleWindow::InitWindow(int type) {
    // Any other type leaves the title and the body as they stand; only the drag area is set again.
    const char* text = nullptr;
    if (type == TermsOfUse) {
        Global::GetLanguagesStr(TitleLabel, 6021);
        text = "Language/Txt/HTermsOfUse_Android";
    } else if (type == Privacy) {
        Global::GetLanguagesStr(TitleLabel, 6023);
        text = "Language/Txt/HPrivacy_Android";
    }
    if (text) {
        if (const auto body = Package::LoadText(text)) {
            MainLabel->SetText(*body);
        } else {
            Log::Error(fmt::format("{} is missing", text));
        }
    }
    // The drag area covers the whole text, however long.
    const float h = MainLabel->GetHeight();
    // The height is read after SetText, since it depends on the text. Half of it is cut to a whole
    // number: a height of 1001 gives a centre of -500.
    MainBoxColider->SetCenter({MainBoxColider->GetCenter().x, -static_cast<float>(static_cast<int>(h / 2))});
    MainBoxColider->SetSize({835, h});
}

}  // namespace Tolva
