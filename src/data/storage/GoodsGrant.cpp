/*
 * Hands out goods by type. Cards, head icons and items gather in the working lists items_, cards_
 * and headIcons_, which reach the player only through Commit. Gold, stamina and photos skip those
 * lists and take effect at once. Give sorts out photos and bundles, and GiveSingle handles
 * everything else, including what a bundle contains.
 */
#include "data/storage/GoodsGrant.h"

#include <algorithm>

#include "core/GameLog.h"
#include "core/time/GameClock.h"
#include "data/player/Flags.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/Rewards.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

void LogGrant(std::string_view what, std::string_view name, int count) {
    GameLog::LogGreen(fmt::format("{}{} 数量：{}", what, name, count));
}

void GivePhoto(const GoodsDataVO& goods) {
    YZData expedition = Player().GetYZData();
    // Goes by the player's current album, so the same photo given twice in one grant is refused
    // the second time.
    if (expedition.HasPhoto(goods.ID)) return GameLog::Log(fmt::format("重复无法获得：{}", goods.ID));
    expedition.PictList.push_back(NewAlbumEntry(goods.ID));
    Player().SetYZData(expedition);
    GameLog::LogGreen("获得相册图片：" + goods.Name);
}

}  // namespace

// Stamped with the game clock, as both ways of gaining a photo use this entry.
GoodsData NewAlbumEntry(int photoId) {
    return {.GoodsID = photoId, .number = 1, .gettime = Global::GetCurUTCTime().ToString()};
}

void GoodsGrant::Give(const GoodsDataVO& goods, int count) {
    if (goods.Type == GoodsType::Photo) return GivePhoto(goods);
    // Goods given directly pass false for uploadGold and a bundle's contents pass true; the value
    // matters only for gold. Contents whose id has no goods row are skipped.
    if (goods.Type != GoodsType::Bundle) return GiveSingle(goods, count, false);
    // A bundle is opened once whatever its count, and bundles and photos inside it are plain items.
    for (const GoodsAmount& content : ParseRewards(goods.Params)) {
        if (const auto inner = Global::GetGoodsDataVO(content.goodsId)) GiveSingle(*inner, content.count, true);
    }
}

// Replaces the three lists as a whole. A change made to them in the player record that the working
// lists lack is lost here.
void GoodsGrant::Commit() const {
    Player().SetGoodsList(items_);
    Player().SetCardList(cards_);
    Player().SetHeadGoodsList(headIcons_);
}

void GoodsGrant::GiveSingle(const GoodsDataVO& goods, int count, bool uploadGold) {
    switch (goods.Type) {
    case GoodsType::Card: return GiveCard(goods);
    case GoodsType::HeadIcon: return GiveHeadIcon(goods.ID);
    case GoodsType::Gold: StorageManager::SetGold(count, uploadGold); return LogGrant("获得金币：", goods.Name, count);
    case GoodsType::Stamina:
        StorageManager::AddRoleTiLi(count, false, true);
        return LogGrant("获得体力：", goods.Name, count);
    // Photos and bundles have no case of their own, so those found inside a bundle land here as
    // items, which also keeps bundles from opening one another.
    default: return GiveItem(goods, count);
    }
}

// The goods row names its card by an id in Params, and ownership is judged by the goods id. A bad
// id or a card already owned returns early, so neither brings a head icon or a flag.
void GoodsGrant::GiveCard(const GoodsDataVO& goods) {
    const auto id = TryParseInt(goods.Params);
    const auto card = id ? Global::GetCardDataVO(*id) : nullptr;
    if (!card) return Log::Error("错误卡牌数据");
    if (std::ranges::count(cards_, goods.ID, &CardData::Goodid)) {
        return GameLog::Log(fmt::format("已拥有重复卡牌：{}", card->ID));
    }
    // The arguments are evaluated before the push, so cards_.empty() is true just for the first
    // card. It gets Using 1 and becomes the partner that FindPartner looks for.
    cards_.push_back({.Goodid = goods.ID,
                      .ID = card->ID,
                      .Using = cards_.empty(),
                      .isAnimal = 1,
                      .number = 1,
                      .gettime = Global::GetCurUTCTime().ToString()});
    LogGrant("获得卡牌：", card->Name, 1);
    GiveHeadIcon(card->GetCardIcon);
    // The general flag and the card's own are separate keys, for example "NewCard" and
    // "NewCard12", and each has to be cleared by itself.
    Flag::Set(Flag::NewCard);
    Flag::Set(Flag::For(Flag::NewCard, card->ID));
}

void GoodsGrant::GiveHeadIcon(int goodsId) {
    if (std::ranges::count(headIcons_, goodsId, &GoodsData::GoodsID)) {
        return GameLog::Log(fmt::format("已拥有重复头像：{}", goodsId));
    }
    // As with cards, the first icon is put in use: Using is 1 while the list is still empty.
    headIcons_.push_back({.GoodsID = goodsId, .number = 1, .Using = headIcons_.empty()});
    Flag::Set(Flag::For(Flag::NewHeadIcon, goodsId));
    LogGrant("获得头像：", Global::GetGoodsDataVOName(goodsId), 1);
}

void GoodsGrant::GiveItem(const GoodsDataVO& goods, int count) {
    // An existing entry is looked for first, so goods with AutoUse 1 that are already held are
    // added to the stack and not used. A used-up entry is found too: 0 held and 2 given make 2,
    // with no second entry for the id.
    if (const auto held = std::ranges::find(items_, goods.ID, &GoodsData::GoodsID); held != items_.end()) {
        held->number += count;
    } else if (goods.AutoUse == 1) {
        StorageManager::ToUseGoods(goods.ID, count, false);
    } else if (goods.AutoUse == 0) {
        items_.push_back({.GoodsID = goods.ID, .number = count});
    }
    LogGrant("获得道具：", goods.Name, count);
}

}  // namespace Tolva
