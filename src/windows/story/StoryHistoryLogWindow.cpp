/*
 * Lists the spoken lines of a story episode in the order given. InitWindow fills one row per line,
 * cloning the first row when there are too few, then lays the rows out and moves them to a fixed
 * column. The lines are copied into labels, so later changes to the story do not show here.
 */
#include "windows/story/StoryHistoryLogWindow.h"

#include "core/text/Languages.h"
#include "core/widgets/CommonItem.h"
#include "data/player/RoleData.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"

namespace Tolva {
namespace {

constexpr int TitleText = 6184, CloseText = 6185;
// A row's touch area is its text, from the label's top left, widened by a margin above and below.
constexpr float TouchWidth = 719, TouchCentreX = 359, TouchMargin = 35;

void FitTouchToText(Label& text) {
    const Ref<Collider> box = text.GetNode().GetComponent<Collider>();
    // A row without a collider is left as it is.
    if (!box) return;
    const int height = static_cast<int>(text.GetPrintedSize().y), halfHeight = height / 2;
    box->SetCenter({TouchCentreX, TouchMargin - static_cast<float>(halfHeight)});
    box->SetSize({TouchWidth, static_cast<float>(height) + 2 * TouchMargin});
}

}  // namespace

TOLVA_COMPONENT(StoryHistoryLogWindow);

void StoryHistoryLogWindow::InitializeComponent() {
    Global::GetLanguagesStr(TitleLabel, TitleText);
    Global::GetLanguagesStr(CloseBtnLabel, CloseText);
    RaiseOnClick(CloseBtn, WindowEvent::Close);
}

void StoryHistoryLogWindow::InitWindow(const std::vector<CardStoryData>& lists) {
    for (size_t i = 0; i < lists.size(); ++i) {
        // The first row is the template, so the list must never be empty.
        if (i >= CommItemLists.size()) CommItemLists.push_back(Clone(CommItemLists.front(), uitable->GetNode()));
        CommonItem& row = *CommItemLists[i];
        const CardStoryData& line = lists[i];
        // A speaker of "0" stands for the player and is shown under the player's own name.
        row.NumberLabel->SetText(line.RoleName == "0" && HasPlayer() ? Player().RoleName : line.RoleName);
        row.DesLabel->SetText(line.RoleTalk);
        // The fit measures the printed text, so the text must be set first.
        FitTouchToText(*row.DesLabel);
        row.SetActive(true);
    }
    // The template's row stays out of sight when there is nothing to list.
    if (lists.empty()) CommItemLists.front()->SetActive(false);
    uitable->Reposition();
    uitable->SetEnabled(true);
    // Done after Reposition, which places the rows: x is replaced by RowX while the y it gave is
    // kept.
    for (const auto& row : CommItemLists) {
        const Vec2 at = row->GetNode().GetLocalPosition();
        row->GetNode().SetLocalPosition({RowX, at.y});
    }
}

}  // namespace Tolva
