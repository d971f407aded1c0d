/*
 * Lets the player look through the head icons and put one on. InitWindow sorts the icon table
 * against the player's goods and fills the cells; a press on a cell comes back through
 * OnCellEvent, which changes HeadId and SelectHeadicon and redraws the preview. Those two fields
 * are the pending choice: the player's record keeps its icon until Choose writes the new one and
 * raises Chosen.
 */
#include "windows/profile/PlayerHeadFrameWindow.h"

#include <algorithm>
#include <set>

#include "core/text/Languages.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"
#include "engine/templates/Templates.h"
#include "windows/profile/HeadFrameItem.h"

namespace Tolva {
namespace {

constexpr std::string_view GreySuffix = "_gray";

}  // namespace

TOLVA_COMPONENT(PlayerHeadFrameWindow);

void PlayerHeadFrameWindow::InitializeComponent() {
    SelectBtn->SetOnClick(WhileAlive([this] { Choose(); }));
    InitWindow();
}

void PlayerHeadFrameWindow::InitWindow() {
    const RoleData& player = Player();
    SelectHeadicon = player.CurPlayerHeadIcon;
    std::set<int> owned;
    for (const GoodsData& entry : player.GetHeadGoodsList()) {
        owned.insert(entry.GoodsID);
        if (entry.Using == 1) HeadId = entry.GoodsID;
    }
    auto rows = Global::GetAllHeadIconData();
    // Both sorts have to be stable and run in this order, since the second keeps the order the
    // first left. With table rows 1, 2, 3, 4, of which 2 and 4 are owned and 4 is in use, the
    // first gives 2, 4, 1, 3 and the second 4, 2, 1, 3.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return owned.contains(a->ID) > owned.contains(b->ID); });
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return (a->ID == HeadId) > (b->ID == HeadId); });
    for (size_t i = 0; i < rows.size(); ++i) {
        // Cells from an earlier run are used again and further ones are cloned from the first, so
        // the list must hold at least one cell.
        if (i >= HeadFrameItemLists.size()) {
            HeadFrameItemLists.push_back(Clone(HeadFrameItemLists.front(), HeadGrid->GetNode()));
        }
        HeadFrameItem& cell = *HeadFrameItemLists[i];
        cell.SetActive(true);
        cell.ReportTo(*this, [this, &cell](const DPSelectedItemEventArgs& args) { OnCellEvent(cell, args); });
        const auto& row = rows[i];
        if (owned.contains(row->ID)) {
            if (i == 0) {
                cell.SetSelect();
            } else {
                cell.SetUnLuck();
                cell.SetUnSelect();
            }
            cell.HeadbgSprite->SetSprite(row->PreviewAtlas + "/" + row->Icon);
        } else {
            cell.SetLuck();
            cell.HeadbgSprite->SetSprite(row->PreviewAtlas + "/" + row->Icon + std::string(GreySuffix));
        }
        cell.InitHeadItem(row);
    }
    for (size_t i = rows.size(); i < HeadFrameItemLists.size(); ++i) HeadFrameItemLists[i]->SetActive(false);
    HeadGrid->Reposition();
    ShowPreview();
}

void PlayerHeadFrameWindow::OnCellEvent(HeadFrameItem& cell, const DPSelectedItemEventArgs& args) {
    // A locked cell hands its text to the owner and leaves the pending choice as it was.
    if (args.As<HeadFrameItemEvent>() == HeadFrameItemEvent::Locked) {
        return Raise(HeadFrameEvent::Locked, {.Text = args.Text});
    }
    for (const auto& other : HeadFrameItemLists) other->SetUnSelect();
    HeadId = cell.gd->ID;
    SelectHeadicon = cell.gd->Icon;
    ShowPreview();
}

void PlayerHeadFrameWindow::ShowPreview() {
    // An id without a goods row, such as the initial 0, blanks both texts.
    const auto row = Global::GetGoodsDataVO(HeadId);
    HaedName->SetText(row ? Global::GetLanguagesStr(std::string_view(row->Name)) : "");
    HaedDetai->SetText(row ? Global::GetLanguagesStr(std::string_view(row->Desc)) : "");
    if (!SelectHeadicon.empty()) HaedIcon->SetSprite(SelectHeadicon);
}

void PlayerHeadFrameWindow::Choose() {
    Player().CurPlayerHeadIcon = SelectHeadicon;
    if (HeadId != 0) StorageManager::ToUseGoods(HeadId, 1, true);
    Raise(HeadFrameEvent::Chosen);
}

}  // namespace Tolva
