/*
 * Fills the level-start window and keeps the list of boosters chosen for the start. InitData
 * stores the match data, then draws goals, slots and streak, so it has to run before a refresh or
 * a buff update can tell which slots are locked. Slots report selecting, deselecting and buying to
 * OnSlotEvent, while ShowBuff changes the same list from outside as a free booster's time runs.
 * Goal and bonus icons are cloned from the first of their list when more are needed.
 */
#include "game/level/EnterMatchWindow.h"

#include <algorithm>

#include "core/Super.h"
#include "core/text/Languages.h"
#include "core/time/TimeTexts.h"
#include "core/ui/Pictures.h"
#include "data/levels/GMatchItemData.h"
#include "data/player/RoleData.h"
#include "data/tables/Goods.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/templates/Templates.h"
#include "features/events/ActivityMnager.h"
#include "game/level/CollectItem.h"
#include "game/level/EnterMatchPropItem.h"

namespace Tolva {
namespace {

// Slot i offers goods SlotGoods[i].
constexpr int SlotGoods[] = {GoodsId::StartPlane, GoodsId::StartRocket, GoodsId::StartTnt, GoodsId::StartColourBall};

struct DifficultyLook {
    const char* back;
    const char* upper;
    const char* middle;
};
constexpr DifficultyLook Looks[] = {
    {"back-green", "up-green-bg", "bg-green"},
    {"back-red", "up-red-bg", "bg-red"},
    {"back-purple", "up-purple-bg", "bg-purple"},
};

// Null for an id without a picture; the caller then leaves the icon's sprite as it was but still
// shows the icon.
const char* BombSprite(int bombId) {
    switch (bombId) {
    case 20000: return "BmobPlane";
    case 20001: return "BmobRocketAcross";
    case 20002: return "BmobRocketVertical";
    case 20003: return "BombTNT";
    case 20004: return "SkillBomb_Rabbit";
    case 20005: return "zd3";
    default: return nullptr;
    }
}

}  // namespace

TOLVA_COMPONENT(EnterMatchWindow);

void EnterMatchWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, EnterMatchEvent::Close);
    RaiseOnClick(PlayBtn, EnterMatchEvent::Play);
    RaiseOnClick(ActivityHelpBtn, EnterMatchEvent::StreakHelp);
    NewPlayObj->SetActive(HasPlayer() && Player().CurNumber == 1);
}

void EnterMatchWindow::InitData(const MatchData& matchData, RowPtr<GameMatchLevel> CurMatchLevelData) {
    // Stored before RefreshGoodsNums runs, because Locked reads the slot locks from this member.
    _matchData = matchData;
    // Types 0 to 2 have a look; any other leaves the sprite and textures as they are.
    if (matchData.MatchDifficultyType >= 0 && matchData.MatchDifficultyType < static_cast<int>(std::size(Looks))) {
        const DifficultyLook& look = Looks[matchData.MatchDifficultyType];
        CloseBtnBg->SetSpriteName(look.back);
        Global::GetTexture2D1(UpTexture, look.upper, "Texture/EnterWindow/");
        Global::GetTexture2D1(MidTexture, look.middle, "Texture/EnterWindow/");
    }
    SelectPorpList.clear();
    Global::SetFilledText(LevelLabel, 411, std::to_string(matchData.Level));
    ShowGoals(matchData, CurMatchLevelData);
    RefreshGoodsNums();
    GoalGrid->Reposition();
    for (const Ref<Node>& goal : GoalGrid->GetChildList()) goal->SetLocalScale(1);
    ShowStreak();
}

void EnterMatchWindow::ShowGoals(const MatchData& matchData, const GameMatchLevel* level) {
    // Drops the clones of an earlier fill. The first item stays, being the one that new ones are
    // cloned from.
    for (size_t i = 1; i < ItemPrefab.size(); ++i) ItemPrefab[i]->DestroyNode();
    ItemPrefab.resize(1);
    const auto show = [this](size_t k, int itemId, const std::string& count) {
        if (k >= ItemPrefab.size()) ItemPrefab.push_back(Clone(ItemPrefab.front(), GoalGrid->GetNode()));
        CollectItem& goal = *ItemPrefab[k];
        if (const auto kind = Global::GetGMatchItemData(itemId)) {
            goal.Icon->SetSpriteName(kind->CollectSprite);
            goal.Icon->MakePixelPerfect();
        }
        goal.Icon->SetLocalScale(1.3f);
        goal.SetLocalScale(1);
        goal.label->SetText(count);
        goal.SetActive(true);
    };
    if (matchData.MatchType == LevelMode::Gold) {
        show(0, Global::GetGoldMatchId(), "0");
        ItemPrefab.front()->label->SetActive(false);
        return;
    }
    // Adds up an item's counts over the level's boards: 10 of item 1 and 5 of item 2 on one board,
    // then 4 of item 2 on the next, give 10 and 9. Without level data there are no goals.
    OrderedMap<int, int> goals;
    for (const std::string& board : level ? level->LevelName : std::vector<std::string>()) {
        std::optional<MatchData> data;
        try {
            data = Global::LoadMatchData(board);
        } catch (const Fault& failure) {
            // A board that cannot be read adds no goals; the window is set up without them.
            Log::Error(failure.what());
        }
        if (!data) continue;
        const std::vector<int> ids = ParseInts(data->ClearData.MatchCollectID);
        const std::vector<int> counts = ParseInts(data->ClearData.MatchCollectCount);
        // The shorter list sets the end, so an id without a count, or a count without an id, is
        // left out.
        for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) goals[ids[i]] += counts[i];
    }
    size_t k = 0;
    for (const auto& [item, count] : goals) show(k++, item, std::to_string(count));
    if (k == 0) ItemPrefab.front()->SetActive(false);
}

// The slot is not checked here and has to be below 4; both callers bound it by SlotGoods first.
bool EnterMatchWindow::Locked(size_t slot) const {
    const bool locks[] = {_matchData.DisStartPropItem1, _matchData.DisStarPropItem2, _matchData.DisStarPropItem3,
                          _matchData.DisStarPropItem4};
    return locks[slot];
}

void EnterMatchWindow::RefreshGoodsNums() {
    for (size_t i = 0; i < PropItem.size() && i < std::size(SlotGoods); ++i) {
        PropItem[i]->InitPropItem(SlotGoods[i], PropItem[i]->isSelectProp, Locked(i));
        PropItem[i]->ReportTo(*this, [this](const DPSelectedItemEventArgs& args) { OnSlotEvent(args); });
    }
}

// Goods outside the four slots, and locked slots, are passed over, so a buff cannot put a locked
// booster into the start list.
void EnterMatchWindow::ShowBuff(int goodsId, int secondsLeft) {
    const auto slot = std::ranges::find(SlotGoods, goodsId);
    if (slot == std::end(SlotGoods)) return;
    const size_t index = static_cast<size_t>(slot - std::begin(SlotGoods));
    if (index >= PropItem.size() || Locked(index)) return;
    const auto chosen = std::ranges::find(SelectPorpList, goodsId);
    if (secondsLeft > 0) {
        PropItem[index]->SetBuffProp(Global::SecondToTimeSpanHMS(secondsLeft));
        // Added only when absent, so repeated calls while the time runs down keep a single entry.
        if (chosen == SelectPorpList.end()) SelectPorpList.push_back(goodsId);
    } else {
        PropItem[index]->SetBuffProp("00:00:00");
        if (chosen != SelectPorpList.end()) SelectPorpList.erase(chosen);
    }
}

// Selecting goods already listed, or deselecting goods not listed, is logged and changes nothing,
// which keeps the ids in the list unique.
void EnterMatchWindow::OnSlotEvent(const DPSelectedItemEventArgs& args) {
    const auto chosen = std::ranges::find(SelectPorpList, args.GoodsID);
    switch (args.As<SlotEvent>()) {
    case SlotEvent::Select:
        if (chosen != SelectPorpList.end()) return Log::Error("重复添加道具ID");
        SelectPorpList.push_back(args.GoodsID);
        break;
    case SlotEvent::Deselect:
        if (chosen == SelectPorpList.end()) return Log::Error(fmt::format("没有此id {}", args.GoodsID));
        SelectPorpList.erase(chosen);
        break;
    case SlotEvent::Buy: Raise(EnterMatchEvent::BuyBooster, {.GoodsID = args.GoodsID}); break;
    }
}

void EnterMatchWindow::ShowStreak() {
    ActivityMnager* events = ActivityMnager::Current().Get();
    if (!events || !events->GetPlayContinueSuccessState()) return ActivirtyObj->SetActive(false);
    ActivirtyObj->SetActive(true);
    Global::GetLanguagesStr(ActivityNameLabel, 6354);
    const int step = events->GetContinueSuccess();
    // A streak of 2 lights the first two segments; 4 or more lights all four.
    for (size_t i = 0; i < StreakSegments.size(); ++i) StreakSegments[i]->SetActive(static_cast<int>(i) < step);
    // Icons of an earlier fill are reused, so those the new bonus does not reach have to be off.
    for (const Ref<Sprite>& icon : GoodsSprites) icon->SetActive(false);
    const std::vector<int> bonus = ParseInts(events->ToGetContinueLevel());
    size_t shown = 0;
    // The bonus holds pairs of bomb id and count: 20000, 2, 20003, 1 shows BmobPlane twice and
    // BombTNT once. The index of the next icon runs on across the pairs, and an id left without a
    // count at the end is ignored.
    for (size_t i = 0; i + 1 < bonus.size(); i += 2) {
        for (int n = 0; n < bonus[i + 1]; ++n, ++shown) {
            if (shown >= GoodsSprites.size()) GoodsSprites.push_back(Clone(GoodsSprites.front(), GoodGrid->GetNode()));
            if (const char* sprite = BombSprite(bonus[i])) GoodsSprites[shown]->SetSpriteName(sprite);
            GoodsSprites[shown]->SetActive(true);
        }
    }
    GoodGrid->Reposition();
}

}  // namespace Tolva
