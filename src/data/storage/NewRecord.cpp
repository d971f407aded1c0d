/*
 * Builds the record of a new player from the system parameters, makes it current and saves it. The
 * basic fields, the first card and its icon are set on the record directly. The starting goods go
 * through ToGetGoods, which works on the current player, so the record must be in Global::Data by
 * then.
 */
#include "core/GData.h"
#include "core/Global.h"
#include "core/time/GameClock.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/Goods.h"
#include "data/tables/Rewards.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Strings.h"

namespace Tolva::StorageManager {

std::shared_ptr<RoleData> CreateRoleData(std::string_view account, int64_t userId) {
    using Global::GetSystemParamsData, Global::GetSystemParamsInt;
    // One reading of the clock serves all the times in the record, so creation, login and the
    // first card agree.
    const std::string now = Global::GetCurUTCTime().ToString();
    auto record = std::make_shared<RoleData>(RoleData{.accoundStr = std::string(account),
                                                      .UserID = userId,
                                                      .CreationTime = now,
                                                      .RoleName = GetSystemParamsData("InitName"),
                                                      .ChangeRoleCount = GetSystemParamsInt("InitChangeCount"),
                                                      .RoleSignature = GetSystemParamsData("InitRoleSignature"),
                                                      .TiLi = GetSystemParamsInt("InitTiLi"),
                                                      .TiLiMax = GetSystemParamsInt("LiftMax"),
                                                      .LastReplyTimeStr = now,
                                                      .Gold = GetSystemParamsInt("InitGold"),
                                                      .CurNumber = GetSystemParamsInt("InitLevel"),
                                                      .LoginTime = now});

    // The first card is the partner, and its head icon is worn.
    const auto cardGoods = Global::GetGoodsDataVO(GetSystemParamsInt("InitCard"));
    // Both checks on the card run before Global::Data is touched, so a failing parameter leaves
    // the current record as it was.
    Require(cardGoods && cardGoods->Type == GoodsType::Card, "The parameter InitCard must name the goods of a card");
    const auto card = Global::GetCardDataVO(ParseInt(cardGoods->Params));
    Require(card, "The card of the parameter InitCard is missing from the card table");
    record->SetCardList(
        {{.Goodid = cardGoods->ID, .ID = card->ID, .Using = 1, .isAnimal = 1, .number = 1, .gettime = now}});
    record->SetHeadGoodsList({{.GoodsID = card->GetCardIcon, .number = 1, .Using = 1, .gettime = now}});
    // Without a goods row for the icon, CurPlayerHeadIcon keeps its default, though the head icon
    // list still has the entry.
    if (const auto icon = Global::GetGoodsDataVO(card->GetCardIcon)) record->CurPlayerHeadIcon = icon->Icon;

    // From here on Player() is the new record; the grants, the refresh and the save below depend
    // on it.
    Global::Data->roleData = record;
    for (const GoodsAmount& goods : ParseRewards(GetSystemParamsData("InitGoods"))) {
        // These grants write the preference but ask for no upload; the one save at the end sends
        // the finished record.
        ToGetGoods(goods.goodsId, goods.count, false);
    }
    RefreshRoleData();
    SaveRoleData(true);
    return record;
}

}  // namespace Tolva::StorageManager
