/*
 * Routes the events of a card's windows and moves between the home, the episode list and the story
 * player. The list and the player hide the home when they open. Leaving the list restores the home
 * on the card's page, while starting an episode goes straight on to the player. From the player
 * the way leads back to the list, whether the episode ended or was skipped. The profile and trust
 * windows share ClaimFavourStep for their rewards.
 */
#include "game/controller/CardRouter.h"

#include "data/storage/StorageManager.h"
#include "data/tables/CardStoryData.h"
#include "game/controller/Prompts.h"
#include "game/home/CardPage.h"
#include "game/home/GameMainUI.h"
#include "windows/cards/CardDetailWindow.h"
#include "windows/cards/CardStoryTitleWindow.h"
#include "windows/cards/XLDWindow.h"
#include "windows/story/StoryHistoryLogWindow.h"
#include "windows/story/StoryUIWindow.h"

namespace Tolva {
namespace {

constexpr int SkipTitle = 6180, SkipText = 6181, SkipCancel = 6182, SkipOk = 6183;

}  // namespace

void CardRouter::OpenXLDWindow(int cardid) {
    xldWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            if (args.As<XLDEvent>() == XLDEvent::Close) return xldWindow.Close();
            // A refused step changes nothing, so the window is redrawn only after a successful
            // claim. GoodsID carries the card and IDType the step.
            if (ClaimFavourStep(args.GoodsID, args.IDType)) xldWindow->RefreshWindow();
        },
        [cardid](XLDWindow& window) { window.InitWindow(cardid); });
}

void CardRouter::OpenCardDetailWindow(int cardID) {
    // A second opening closes the page.
    if (cardDetailWindow) return cardDetailWindow.Close();
    cardDetailWindow.Open([this](const DPSelectedItemEventArgs& args) { OnCardDetailEvent(args); },
                          [cardID](CardDetailWindow& window) { window.RefreshCardDetail(cardID); });
}

void CardRouter::OnCardDetailEvent(const DPSelectedItemEventArgs& args) {
    if (args.As<CardDetailEvent>() == CardDetailEvent::Close) {
        cardDetailWindow.Close();
        // The card page lies outside this window and is redrawn only now, on closing, not after
        // each claim.
        if (Zone().gameMainUI) Zone().gameMainUI->cardPage->RefreshCard();
        return;
    }
    if (ClaimFavourStep(args.GoodsID, args.IDType)) cardDetailWindow->RefreshWindow();
}

bool CardRouter::ClaimFavourStep(int card, int step) {
    // Refused when the step was taken already; the grant below saves the record.
    if (!StorageManager::GetCardFavReward(card, step)) return false;
    const auto row = Global::GetCardDataVO(card);
    // Builds pairs of id and count. The first has id 0 and the step's FavReward; a second, with
    // count 1, follows if FavOtherReward names goods. With 50 and 7 the text is "0,50,7,1"; a step
    // past the end of a list counts as 0.
    std::string reward = fmt::format("0,{}", step < std::ssize(row->FavReward) ? row->FavReward[step] : 0);
    const int other = step < std::ssize(row->FavOtherReward) ? row->FavOtherReward[step] : 0;
    if (other != 0) reward += fmt::format(",{},1", other);
    Zone().prompts.OpenGetGood(reward, true, false);
    return true;
}

void CardRouter::OpenCardStoryTitleWindow(int cardid) {
    // A second call while the list is open is ignored, so the handler keeps the card it was opened
    // with.
    if (storyTitleWindow) return;
    HideHome();
    storyTitleWindow.Open(
        [this, cardid](const DPSelectedItemEventArgs& args) {
            if (args.As<CardStoryTitleEvent>() == CardStoryTitleEvent::Play) {
                // Closes the slot directly and not through CloseCardStoryTitleWindow, which would
                // bring the home back just before the player hides it.
                storyTitleWindow.Close();
                return OpenStoryUIWindow(args.GoodsID, args.IDType);
            }
            CloseCardStoryTitleWindow(cardid);
        },
        [cardid](CardStoryTitleWindow& window) { window.InitWindow(cardid); });
}

void CardRouter::CloseCardStoryTitleWindow(int cardid) {
    // Without this guard, a call with no list open would still switch the home to the card page.
    if (!storyTitleWindow.IsOpen()) return;
    Zone().InitMainUI(GameMainType::CardSelect, cardid);
    storyTitleWindow.Close();
}

void CardRouter::OpenStoryUIWindow(int cardid, int storyid) {
    if (storyWindow) return;
    HideHome();
    // The handler keeps the card and episode it was opened with, so EndStory records the right one
    // whatever the event itself carries.
    storyWindow.Open(
        [this, cardid, storyid](const DPSelectedItemEventArgs& args) { OnStoryEvent(cardid, storyid, args); },
        [cardid, storyid](StoryUIWindow& window) { window.InitWindow(Global::GetCardStoryData(cardid, storyid)); });
}

// Closes the player and its log, then restores the home. Callers that return to the episode list
// open it afterwards, and that hides the home again.
void CardRouter::CloseStoryUIWindow(int cardid) {
    if (!storyWindow.IsOpen()) return;
    storyWindow.Close();
    // The episode's log goes with it.
    storyLogWindow.Close();
    Zone().InitMainUI(GameMainType::CardSelect, cardid);
}

void CardRouter::HideHome() {
    // The home may not exist; the windows then open without anything to hide.
    if (Zone().gameMainUI) Zone().gameMainUI->HideGameMainUI();
}

void CardRouter::OpenStoryHistoryLogWindow(const std::vector<CardStoryData>& lists) {
    // The list is captured by reference, so the init callback may use it only while Open is
    // running.
    storyLogWindow.Open(storyLogWindow.Closer(), [&lists](StoryHistoryLogWindow& window) { window.InitWindow(lists); });
}

void CardRouter::OnStoryEvent(int cardid, int storyid, const DPSelectedItemEventArgs& args) {
    switch (args.As<StoryEvent>()) {
    case StoryEvent::Ended: return EndStory(cardid, storyid);
    case StoryEvent::Skip:
        // An episode whose script never loaded was not seen: leave without counting it.
        if (!args.isTrue) {
            CloseStoryUIWindow(cardid);
            return OpenCardStoryTitleWindow(cardid);
        }
        // Skipping a loaded episode asks first. Only the OK action ends the story, and it closes
        // the box before EndStory changes the windows.
        Zone().prompts.OpenBoxMessageWindow({.title = SkipTitle,
                                             .des = SkipText,
                                             .type = BoxLayout::CancelAndOk,
                                             .closeLabel = SkipCancel,
                                             .okLabel = SkipOk,
                                             .okAction = WhileAlive([this, cardid, storyid] {
                                                 Zone().prompts.CloseBoxMessageWindow();
                                                 EndStory(cardid, storyid);
                                             })});
        // The box must already be open here, because the player is given the one that MessageBox()
        // returns at this moment.
        storyWindow->WaitFor(Zone().prompts.MessageBox());
        return;
    case StoryEvent::Log:
        // The log event must carry exactly a vector of CardStoryData in obj; with another type
        // any_cast throws std::bad_any_cast.
        OpenStoryHistoryLogWindow(std::any_cast<const std::vector<CardStoryData>&>(args.obj));
        storyWindow->WaitFor(Ref<UserControl>(storyLogWindow));
        return;
    }
}

void CardRouter::EndStory(int cardid, int storyid) {
    // Recorded before the list is opened again, so the list is built with this episode already
    // read.
    StorageManager::ReadCardStrory(cardid, storyid);
    CloseStoryUIWindow(cardid);
    OpenCardStoryTitleWindow(cardid);
}

}  // namespace Tolva
