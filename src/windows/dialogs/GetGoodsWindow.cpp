/*
 * Turns a reward text of id,count pairs into a row of icon cells. The pairs are first summed per
 * id; one pass over the sums then fills the cells and, when asked, grants the goods, with a single
 * save after it. The gold total noted in that pass is what the close button later reports.
 */
#include "windows/dialogs/GetGoodsWindow.h"

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "windows/dialogs/NewGoodsIcon.h"

namespace Tolva {

TOLVA_COMPONENT(GetGoodsWindow);

void GetGoodsWindow::InitializeComponent() {
    // The amount is read at the click, so the total that InitGetGoodData sets later is the one
    // reported.
    CloseBtn->SetOnClick(WhileAlive([this] { Raise(WindowEvent::Close, {.IDType = gold}); }));
    // This first cell is also the one cloned for further goods; it stays hidden when there is
    // nothing to show.
    GoodsIconList.front()->SetActive(false);
    Global::GetTexture2D(congratulationTexture, "Congratulations", "Language/Texture/");
}

void GetGoodsWindow::InitGetGoodData(const std::string& reward, bool isSave, bool isShow) {
    constexpr int PreviewTitle = 613, RewardTitle = 611;
    Global::GetLanguagesStr(titleLabel, isShow ? PreviewTitle : RewardTitle);
    const std::vector<std::string> parts = Split(reward, ',');
    OrderedMap<int, int> totals;
    // The text 5,10,7,3,5,2 gives 12 of goods 5 and 3 of goods 7; a last part without a partner is
    // left out.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty()) continue;
        const auto id = TryParseInt(parts[i]);
        const auto count = TryParseInt(parts[i + 1]);
        if (!id || !count) {
            Log::Error(fmt::format("未知道具id：{},{}", parts[i], parts[i + 1]));
            continue;
        }
        totals[*id] += *count;
    }
    size_t cell = 0;
    for (const auto& [id, total] : totals) {
        const auto goods = Global::GetGoodsDataVO(id);
        // Goods without a table row take no cell and are not granted.
        if (!goods) continue;
        if (cell >= GoodsIconList.size()) GoodsIconList.push_back(Clone(GoodsIconList.front(), uiGrid->GetNode()));
        NewGoodsIcon& icon = *GoodsIconList[cell];
        NewGoodsIcon::ShowIcon(icon.icon, *goods);
        if (id == GoodsId::Gold) gold = total;
        icon.countbg->SetActive(true);
        icon.count->SetActive(true);
        if (goods->Type == GoodsType::Buff) {
            Global::LastTimeGoods(std::to_string(total), icon.NameText);
        } else {
            icon.count->SetText(fmt::format("X{}", total));
        }
        if (isSave) StorageManager::ToGetGoods(id, total, false);
        icon.SetActive(true);
        ++cell;
    }
    if (isSave) StorageManager::SaveRoleData(true);
    constexpr float PairSpacing = 250, Spacing = 200;  // Two cells stand further apart.
    uiGrid->cellSize.x = cell == 2 ? PairSpacing : Spacing;
    uiGrid->Reposition();
}

}  // namespace Tolva
