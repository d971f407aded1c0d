/*
 * Reads a reward text of id,count pairs into two maps, one for cards and one for other goods, and
 * fills a grid from each. Reading comes first and touches neither cells nor storage; the two
 * display loops then grant what they show when asked, and one save follows both. The close and
 * return buttons raise the same event.
 */
#include "windows/dialogs/ToGetCardWindow.h"

#include "core/GameLog.h"
#include "core/text/Languages.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "windows/dialogs/NewGoodsIcon.h"

namespace Tolva {

TOLVA_COMPONENT(ToGetCardWindow);

void ToGetCardWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, WindowEvent::Close);
    RaiseOnClick(ReturnBtn, WindowEvent::Close);
}

void ToGetCardWindow::InitGetGoodData(const std::string& reward, bool isSave) {
    Global::GetLanguagesStr(ReturnLabel, 612);
    GameLog::LogError("获得：" + reward);
    const std::vector<std::string> parts = Split(reward, ',');
    // A pair that cannot be read ends the text: what came before it is still shown and granted.
    OrderedMap<int, int> goods, cards;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty()) continue;
        const auto id = TryParseInt(parts[i]), count = TryParseInt(parts[i + 1]);
        if (!id || !count) {
            GameLog::LogError(fmt::format("未知道具id：{},{}", parts[i], parts[i + 1]));
            break;
        }
        // Only ids already found in the table get into this map, so a repeat is added without
        // another lookup: 5,10 and later 5,2 make 12.
        if (goods.contains(*id)) {
            goods[*id] += *count;
            continue;
        }
        const auto row = Global::GetGoodsDataVO(*id);
        // An id without a table row ends the reading too, just as an unreadable pair does.
        if (!row) break;
        if (row->Type == GoodsType::Card) {
            // A later mention replaces the count instead of adding to it.
            cards[*id] = *count;  // A card comes once, however often the text names it.
        } else {
            goods[*id] = *count;
        }
    }
    size_t i = 0;
    for (const auto& [id, count] : goods) {
        if (i >= GoodsIconList.size()) GoodsIconList.push_back(Clone(GoodsIconList.front(), uiGrid->GetNode()));
        NewGoodsIcon& cell = *GoodsIconList[i++];
        // The row needs no check, because an id enters the map only after its row was found. The
        // same holds for the cards below.
        const auto row = Global::GetGoodsDataVO(id);
        NewGoodsIcon::ShowIcon(cell.icon, *row);
        cell.count->SetActive(true);
        cell.countbg->SetActive(true);
        cell.count->SetNumber(count);
        Global::GetLanguagesStr(cell.NameText, row->Name);
        if (isSave) StorageManager::ToGetGoods(id, count, false);
        cell.SetActive(true);
    }
    size_t j = 0;
    for (const auto& [id, count] : cards) {
        // Cards have bare sprites as cells, cloned into a grid of their own, and show no count.
        if (j >= CardsIconList.size()) CardsIconList.push_back(Clone(CardsIconList.front(), CarduiGrid->GetNode()));
        const Ref<Sprite> cell = CardsIconList[j++];
        NewGoodsIcon::ShowIcon(cell, *Global::GetGoodsDataVO(id));
        if (isSave) StorageManager::ToGetGoods(id, count, false);
        cell->SetActive(true);
    }
    // Saved once, after both goods and cards have been granted.
    if (isSave) StorageManager::SaveRoleData(true);
    uiGrid->Reposition();
    CarduiGrid->Reposition();
}

}  // namespace Tolva
