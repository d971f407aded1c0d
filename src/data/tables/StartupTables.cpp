/*
 * Pairs each start-up table's name with the Global function that takes its JSON text, and fetches
 * such texts by bundle and asset name.
 */
#include "data/tables/StartupTables.h"

#include "core/Global.h"
#include "core/resources/ResManager.h"
#include "core/text/Languages.h"
#include "data/events/ActivitySystemData.h"
#include "data/levels/GMatchItemData.h"
#include "data/levels/GameMatchLevel.h"
#include "data/tables/Cards.h"
#include "data/tables/Goods.h"
#include "data/tables/Help.h"
#include "data/tables/Missions.h"
#include "data/tables/Shop.h"
#include "data/tables/SystemParams.h"

namespace Tolva {

std::span<const StartupTable> StartupTables() {
    // Static storage keeps the returned span valid after the call. Tables are handed out in this
    // order, so one that relies on another belongs below it.
    static constexpr StartupTable Tables[] = {
        {"Languages", Global::GetLangDict},
        {"Card", Global::GetCardDataVODict},
        {"Mission", Global::GetMissionDataVODict},
        {"GameMatchLevel", Global::GetGameMatchLevelDataDict},
        {"SystemParams", Global::GetSystemParamsConfigDict},
        {"Goods", Global::GetGoodsDataVODict},
        {"Shop", Global::GetShopDataVOVODict},
        {"GMatchItemData", Global::GetGMatchItemDataDict},
        {"ActivitySystem", Global::GetActivitySystemConfigDict},
        {"GuildSystemParams", Global::GetGuildSystemParamsConfigDict},
        {"HelpWindow", Global::GetHelpConfigDict},
    };
    return Tables;
}

std::optional<std::string> LoadBundleText(std::string_view bundle, std::string_view asset) {
    // A null manager is treated like an unregistered bundle, so asking early gives nothing instead
    // of dereferencing null.
    const auto registered = Global::GameResManager ? Global::GameResManager->GetAssetBundle(bundle) : nullptr;
    const std::string* text = registered ? registered->Find(asset) : nullptr;
    // The caller gets its own copy, which does not depend on the bundle staying registered.
    return text ? std::optional(*text) : std::nullopt;
}

}  // namespace Tolva
