/*
 * Changes the player's name, signature and head icon, and the stories, favour and claimed rewards
 * of owned cards. The card changes go through ChangeCard, which edits a copy of the list and
 * stores it, so an edit made outside it needs its own SetCardList.
 */
#include <algorithm>

#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/SystemParams.h"

namespace Tolva::StorageManager {
namespace {

// Changes an owned card and writes the list back. Gives whether the player owns it.
template <class Change>
bool ChangeCard(int id, Change change) {
    std::vector<CardData> cards = Player().GetCardList();
    CardData* card = FindCard(cards, id);
    if (!card) return false;
    change(*card);
    Player().SetCardList(cards);
    return true;
}

// False means that the id was already there; GetCardFavReward uses this to refuse a second claim.
bool AddOnce(std::vector<int>& ids, int id) {
    if (std::ranges::count(ids, id)) return false;
    ids.push_back(id);
    return true;
}

}  // namespace

bool SetRoleName(std::string_view txt, bool isNew) {
    RoleData& player = Player();
    if (isNew) {
        player.RoleNewChangeName = 1;
    } else {
        // Gold is asked for only when no free rename is left, and a refused payment returns before
        // the name changes.
        if (player.ChangeRoleCount <= 0 && !SetGold(-Global::GetSystemParamsInt("ChangeNameGold"), false)) return false;
        // Uses up one free rename without going below zero: 3 becomes 2, while 0 stays 0.
        player.ChangeRoleCount = std::max(player.ChangeRoleCount, 1) - 1;
    }
    player.RoleName = txt;
    SaveRoleData(true);
    return true;
}

bool SetRoleDig(std::string_view txt) {
    Player().RoleSignature = txt;
    SaveRoleData(true);
    return true;
}

bool ToChangeHeadIcon(int cardID) {
    if (!Global::GetCurCardData(cardID)) return false;
    Player().CurPlayerHeadIcon = Global::GetCardDataVO(cardID)->Icon;
    SaveRoleData(true);
    return true;
}

void ReadCardStrory(int cardId, int id) {
    if (ChangeCard(cardId, [&](CardData& card) { AddOnce(card.StoryId, id); })) SaveRoleData(true);
}

void AddCardFavorite(int cardid, int count) {
    const auto row = Global::GetCardDataVO(cardid);
    if (!row) return;
    // Favour stops at the row's MaxFavorable: 95 plus 10 with a most of 100 gives 100.
    ChangeCard(cardid, [&](CardData& card) { card.Favorable = std::min(card.Favorable + count, row->MaxFavorable); });
}

bool GetCardFavReward(int cardid, int index) {
    bool claimed = false;
    // `claimed` stays false both when the card is not owned and when the index is already
    // recorded.
    ChangeCard(cardid, [&](CardData& card) { claimed = AddOnce(card.FavRewardId, index); });
    return claimed;
}

}  // namespace Tolva::StorageManager
