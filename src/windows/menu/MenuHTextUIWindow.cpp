/*
 * Fills the page with the title and body of one legal text, picked from a fixed table by its kind,
 * and then fits the drag collider to the height of the label.
 */
#include "windows/menu/MenuHTextUIWindow.h"

#include "core/text/Languages.h"
#include "engine/assets/Package.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"

namespace Tolva {
namespace {

// The title is the number of a language text; the resource is the path the body is loaded from.
struct LegalText {
    int title;
    const char* resource;
};

// Indexed by kind - 1.
constexpr LegalText Texts[] = {{533, "Language/Txt/HTermsOfUse_Android"},
                               {534, "Language/Txt/HPrivacy_Android"},
                               {535, "Language/Txt/HFinancialMatter_Android"},
                               {536, "Language/Txt/HBusiness_Android"}};
constexpr float DragWidth = 719;

}  // namespace

TOLVA_COMPONENT(MenuHTextUIWindow);

void MenuHTextUIWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, MenuHTextEvent::Close);
    RaiseOnClick(CloseBtn1, MenuHTextEvent::Back);
}

void MenuHTextUIWindow::InitMainText(int CurType) {
    // Kinds count from 1 and the table from 0: kind 2 reads Texts[1], with title 534.
    if (CurType >= 1 && CurType <= static_cast<int>(std::size(Texts))) {
        const LegalText& kind = Texts[CurType - 1];
        Global::GetLanguagesStr(TitleLabel, kind.title);
        if (const auto body = Package::LoadText(kind.resource)) {
            MainLabel->SetText(*body);
        } else {
            Log::Error(fmt::format("{} is missing", kind.resource));
        }
    }
    // The drag area covers the whole text, however long.
    const float h = MainLabel->GetHeight();
    // The height is read after the text is set, as it depends on it. The centre lies at minus half
    // of it, cut to a whole number: a height of 1001 gives -500.
    MainBoxColider->SetCenter({MainBoxColider->GetCenter().x, -static_cast<float>(static_cast<int>(h / 2))});
    MainBoxColider->SetSize({DragWidth, h});
}

}  // namespace Tolva
