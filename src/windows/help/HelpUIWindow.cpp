/*
 * Splits one help row's picture and description strings at ';' and leafs through them by index.
 * InitHelpWindow loads the row, goes back to the first page and makes sure there are enough dots;
 * the arrows then step the index within its range. Each step redraws through ShowPage, which
 * settles arrows, dots and the close button before it fills in picture and text.
 */
#include "windows/help/HelpUIWindow.h"

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"

namespace Tolva {

TOLVA_COMPONENT(HelpUIWindow);

void HelpUIWindow::InitializeComponent() {
    RaiseOnClick(NextBtn, WindowEvent::Close);
    LeftBtn->SetOnClick(WhileAlive([this] { LastPage(); }));
    RightBtn->SetOnClick(WhileAlive([this] { NextPage(); }));
}

void HelpUIWindow::InitHelpWindow(int id) {
    CurData = Global::GetHelpTypePic(id);
    // Without a row the pages and the index stay as they were.
    if (!CurData) return;
    picts = Split(CurData->Tex, ';');
    des = Split(CurData->Des, ';');
    index = 0;
    for (size_t k = 0; k < picts.size(); ++k) {
        // Missing dots are cloned from the first, so the template must hold at least one. Three
        // pictures and one dot add two clones.
        if (k >= PointsLists.size()) PointsLists.push_back(Clone(PointsLists.front(), PointGrid->GetNode()));
        PointsLists[k]->SetActive(true);
    }
    PointGrid->Reposition();
    ShowPage();
}

void HelpUIWindow::NextPage() {
    // The size is cast before 1 is taken off, so an empty list gives -1 and not a huge unsigned
    // number.
    if (index >= static_cast<int>(picts.size()) - 1) return;
    ++index;
    ShowPage();
}

void HelpUIWindow::LastPage() {
    if (index <= 0) return;
    --index;
    ShowPage();
}

void HelpUIWindow::ShowPage() {
    CheckPointObj();
    // Picture and text are bounded separately, as the two lists may differ in length; a page
    // without a description clears the label.
    if (index < static_cast<int>(picts.size())) Global::GetTexture2D1(mainTexture, picts[index], "Language/Texture/");
    DesLabel->SetText(index < static_cast<int>(des.size()) ? Global::GetLanguagesStr(std::string_view(des[index]))
                                                           : "");
}

void HelpUIWindow::CheckPointObj() {
    const int n = static_cast<int>(picts.size());
    // The last page trades the dots and the right arrow for the close button. With three pictures
    // that is index 2; a single picture is there at index 0 and has no left arrow either.
    if (index == n - 1) {
        PointObj->SetActive(false);
        NextBtn->SetActive(true);
        RightBtn->SetActive(false);
        if (index > 0) {
            LeftIcon->SetSpriteName("arrow_left");
            RightIcon->SetSpriteName("press-R");
        }
        LeftBtn->SetActive(index > 0);
        return;
    }
    PointObj->SetActive(true);
    NextBtn->SetActive(false);
    LeftIcon->SetSpriteName(index == 0 ? "press-L" : "arrow_left");
    RightIcon->SetSpriteName("arrow_right");
    LeftBtn->SetActive(index > 0);
    RightBtn->SetActive(true);
    for (int k = 0; k < static_cast<int>(PointsLists.size()); ++k) {
        PointsLists[k]->SetSpriteName(k == index ? "dot2" : "dot");
    }
}

}  // namespace Tolva
