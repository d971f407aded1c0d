/*
 * Lists the guild icons and keeps one of them chosen. InitWindow and a click on a cell both go
 * through Choose, which sets the row and redraws the whole list, so the marks and the preview
 * follow the choice. The confirm button sends the chosen icon's name.
 */
#include "windows/guild/GuildChangeIconWindow.h"

#include <algorithm>

#include "core/ui/Pictures.h"
#include "core/ui/Rows.h"
#include "core/widgets/CommonItem.h"

namespace Tolva {

TOLVA_COMPONENT(GuildChangeIconWindow);

void GuildChangeIconWindow::InitializeComponent() {
    EnterBtn->SetOnClick(WhileAlive([this] {
        if (gd) Raise(GuildIconEvent::Confirm, {.Text = gd->Icon});
    }));
}

void GuildChangeIconWindow::InitWindow(std::string_view icon) {
    lists.clear();
    for (const auto& row : Global::GetAllGuildHeadIconData()) lists.push_back(row);
    Choose(icon);
}

void GuildChangeIconWindow::Choose(std::string_view icon) {
    const auto row =
        std::ranges::find_if(lists, [icon](const RowPtr<GoodsDataVO>& goods) { return goods->Icon == icon; });
    // Redraw and confirm both need a choice.
    gd = row != lists.end() ? *row : lists.empty() ? nullptr : lists.front();
    Redraw();
}

void GuildChangeIconWindow::Redraw() {
    // Comes before the loop, which needs a cell for each row.
    ShowRows(GuiltLists, lists.size());
    for (size_t i = 0; i < lists.size(); ++i) {
        CommonItem& cell = *GuiltLists[i];
        const RowPtr<GoodsDataVO>& row = lists[i];
        Global::SetAtlas(cell.IconSprite, row->PreviewAtlas, row->Icon);
        const bool chosen = gd && gd->Icon == row->Icon;
        cell.SelectObj->SetActive(chosen);
        cell.ID = static_cast<int>(i);
        // The click carries the icon's name, and Choose finds the row again by it.
        cell.ReportTo(*this, [this, icon = row->Icon](const DPSelectedItemEventArgs&) { Choose(icon); });
        if (chosen) {
            Global::SetAtlas(PreviewIcon, row->PreviewAtlas, row->Icon);
            NameLabel->SetText(row->Name);
        }
    }
    IconGrid->Reposition();
}

}  // namespace Tolva
