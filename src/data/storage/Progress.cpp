/*
 * Settles won and lost levels. A clear raises the partner card's favour and, for a plot level,
 * moves the player on and hands out what the new level brings. Table-driven steps run in TryStep,
 * so a Fault in one is logged and the following steps still run. Losses are counted for one level
 * at a time in a preference of their own, and that count decides how many moves a continue adds.
 */
#include <algorithm>

#include "core/GameLog.h"
#include "core/Super.h"
#include "core/time/GameClock.h"
#include "data/player/Flags.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/Goods.h"
#include "data/tables/Shop.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace Tolva::StorageManager {
namespace {

constexpr int LastTutorialLevel = 5;
constexpr int TutorialGiftCount = 3;
constexpr int TutorialGifts[] = {GoodsId::StartPlane, GoodsId::StartTnt,   GoodsId::StartColourBall,
                                 GoodsId::Hammer,     GoodsId::RowMissile, GoodsId::ColumnStrike,
                                 GoodsId::Reshuffle,  GoodsId::StartRocket};
constexpr int CardPageLevel = 11;

constexpr int ContinueMoves = 5;
constexpr int FailuresPerBonus = 6;
constexpr int MostBonuses = 5;

// Kept apart from the player record, so saving or uploading the record does not carry it. It holds
// a single level: a loss on another level replaces it.
struct LevelFailData {
    static constexpr std::string_view Key = "LevelFail";

    int CurLeveID = 0;
    int LevelFailCount = 0;

    static std::optional<LevelFailData> Load() { return TryFromJson<LevelFailData>(Preferences::GetString(Key)); }
    void Save() const { Preferences::SetString(Key, ToJson(*this)); }

    JSON_FIELDS(CurLeveID, LevelFailCount)
};

// A faulty table row costs the step that needs it, never the clear.
template <class Step>
void TryStep(Step step) try {
    step();
} catch (const Fault& failure) {
    Log::Error(fmt::format("关卡结算跳过一步：{}", failure.what()));
}

void OpenTimedOffer(const ShopDataVO& row) {
    ToBuyShopData fresh{.ShopId = row.ID};
    // The update time of a timed offer holds its end, not the moment of the change: an OpenTime of
    // "3600" puts it one hour ahead.
    fresh.SetUpdateTime(Global::GetCurUTCTime().AddSeconds(ParseInt(row.OpenTime)));
    auto& counters = Player().ToBuyShopId;
    const auto counter = std::ranges::find(counters, row.ID, &ToBuyShopData::ShopId);
    (counter == counters.end() ? counters.emplace_back() : *counter) = fresh;
}

// `cleared` is the level just won and `level` the one now reached. Winning level 5 gives 5 and 6
// and brings the tutorial gifts; the card page opens on winning level 10, when `level` is 11.
void AdvanceStory() {
    const int cleared = Player().CurNumber;
    const int level = ++Player().CurNumber;
    if (cleared == LastTutorialLevel) {
        Super::SendAttributionEvents("tutorial_end");
        for (const int gift : TutorialGifts) ToGetGoods(gift, TutorialGiftCount, false);
    }
    if (level == CardPageLevel) Flag::Set(Flag::CardPageOpened);
    TryStep([&] {
        if (level == Global::GetSystemParamsInt("YZUnLuck")) Flag::Set(Flag::ExpeditionOpened);
    });
    for (const auto row : Global::ShopDataVODict) {
        // IsShow is compared for equality, so a row is announced only by the clear that reaches
        // its level.
        if (row->IsShow != level) continue;
        Flag::Set(Flag::NewShopData);
        if (row->LimitType == ShopLimit::TimedOffer) TryStep([&] { OpenTimedOffer(*row); });
    }
    GameLog::Log(fmt::format("关卡数：{}", level));
    for (const auto card : Global::GetAllCardDataList()) {
        // A card with GetLevel 7 is granted once `level` is 8, that is, on winning level 7. Lower
        // values pass too, so a card whose grant failed earlier is tried again at the next plot
        // clear.
        if (card->GetLevel >= level || Global::GetCurCardData(card->ID)) continue;
        TryStep([&] { ToGetGoods(Global::GetGoodsCardDataVO(card->ID)->ID, 1, false); });
    }
    Player().UpdateClearTime = Global::GetCurUTCTime().ToString();
}

}  // namespace

void RaiseFavour(CardData& card, const CardDataVO& row) {
    // At MaxFavorable the favour stands still, so a threshold equal to it matches again on later
    // clears. The story and reward notices then stop once StoryId or FavRewardId holds the entry.
    if (card.Favorable < row.MaxFavorable) ++card.Favorable;
    const int favour = card.Favorable;
    for (int i = 0; i < std::ssize(row.StoryFavorable); ++i) {
        // StoryFavorable, StoryID and Favorable are read in parallel by index. The story and the
        // reward have separate steps, so a missing StoryID entry does not suppress the reward
        // notice at the same index.
        TryStep([&] {
            Require(i < std::ssize(row.StoryID), "card {} has too few StoryID entries", row.ID);
            if (favour != ParseInt(row.StoryFavorable[i])) return;
            if (std::ranges::count(card.StoryId, ParseInt(row.StoryID[i]))) return;
            Flag::Set(Flag::NewStoryCard);
            Flag::Set(Flag::For(Flag::NewStoryCard, row.ID));
        });
        TryStep([&] {
            Require(i < std::ssize(row.Favorable), "card {} has too few Favorable entries", row.ID);
            // FavRewardId holds the index of the reward, not its favour value; GetCardFavReward
            // records claims the same way.
            if (favour != row.Favorable[i] || std::ranges::count(card.FavRewardId, i)) return;
            Flag::Set(Flag::For(Flag::NewFavourReward, row.ID));
        });
    }
    if (favour == row.BianShenNum) Flag::Set(Flag::For(Flag::NewTransformation, row.ID));
}

void LevelClear(EnterUIMatchType UIMatchType, bool isSave) {
    std::vector<CardData> cards = Player().GetCardList();
    TryStep([&] {
        CardData* partner = FindPartner(cards);
        Require(partner, "the player has no partner card");
        RaiseFavour(*partner, *Global::GetCardDataVO(partner->ID));
    });
    ToAddyzGold(1);
    // The edited copy must be stored before AdvanceStory, whose grants can add cards to the list.
    // Stored afterwards, this older copy would wipe them out.
    Player().SetCardList(cards);
    if (UIMatchType == EnterUIMatchType::Plot) AdvanceStory();
    SaveRoleData(isSave);
}

int GetLevelProgress(EnterUIMatchType UIMatchType) {
    if (UIMatchType == EnterUIMatchType::Plot) return Player().CurNumber;
    constexpr std::string_view Names[] = {"NONE", "Plot", "ActivityEnterLevelOne", "ActivityEnterLevelTwo"};
    const size_t kind = static_cast<size_t>(UIMatchType);
    Log::Error(
        fmt::format("未知关卡类型:{}", kind < std::size(Names) ? std::string(Names[kind]) : std::to_string(kind)));
    return 0;
}

void LevelFail() {
    auto failures = LevelFailData::Load();
    if (!failures || failures->CurLeveID != Player().CurNumber) failures = {Player().CurNumber, 0};
    // The increment inside the log call is the actual count, so this line cannot be dropped as
    // mere logging. A first loss on a level goes from 0 to 1 here.
    GameLog::Log(fmt::format("累计失败次数：{}", ++failures->LevelFailCount));
    failures->Save();
}

int GetLevelFailStep() {
    auto failures = LevelFailData::Load();
    if (!failures) return ContinueMoves;
    if (failures->CurLeveID != Player().CurNumber) failures = {Player().CurNumber, 1};
    failures->Save();
    // The division is whole, so the moves grow in steps: 0 to 5 losses give 5, 6 give 10, 13 give
    // 15, and from 30 on it stays at 30.
    return ContinueMoves * (1 + std::min(failures->LevelFailCount / FailuresPerBonus, MostBonuses));
}

int GetLevelFailLevel() {
    // Answers 0 when no losses are stored.
    return LevelFailData::Load().value_or(LevelFailData()).CurLeveID;
}

}  // namespace Tolva::StorageManager
