#include "game/controller/CardRouter.h"

#include "data/storage/StorageManager.h"
#include "data/tables/CardStoryData.h"
#include "game/controller/Prompts.h"
#include "game/home/GameMainUI.h"
#include "windows/cards/CardStoryTitleWindow.h"
#include "windows/story/StoryHistoryLogWindow.h"
#include "windows/story/StoryUIWindow.h"

namespace Tolva {
namespace {

constexpr int SkipTitle = 6180, SkipText = 6181, SkipCancel = 6182, SkipOk = 6183;

}  // namespace

// PENDING(cast): the card's profile and its trust level.
void CardRouter::OpenCardDetailWindow(int) {}
void CardRouter::OpenXLDWindow(int) {}

void CardRouter::OpenCardStoryTitleWindow(int cardid) {
    storyTitleWindow.Open(
        [this, cardid](const DPSelectedItemEventArgs& args) {
            storyTitleWindow.Close();
            if (args.As<CardStoryTitleEvent>() == CardStoryTitleEvent::Play) {
                return OpenStoryUIWindow(args.GoodsID, args.IDType);
            }
            if (Zone().gameMainUI) Zone().gameMainUI->SelectCardWindow(cardid);
        },
        [cardid](CardStoryTitleWindow& window) { window.InitWindow(cardid); });
}

void CardRouter::OpenStoryUIWindow(int cardid, int storyid) {
    storyWindow.Open(
        [this, cardid, storyid](const DPSelectedItemEventArgs& args) { OnStoryEvent(cardid, storyid, args); },
        [cardid, storyid](StoryUIWindow& window) { window.InitWindow(Global::GetCardStoryData(cardid, storyid)); });
}

void CardRouter::OpenStoryHistoryLogWindow(const std::vector<CardStoryData>& lists) {
    storyLogWindow.Open(storyLogWindow.Closer(), [&lists](StoryHistoryLogWindow& window) { window.InitWindow(lists); });
}

void CardRouter::OnStoryEvent(int cardid, int storyid, const DPSelectedItemEventArgs& args) {
    switch (args.As<StoryEvent>()) {
    case StoryEvent::Ended: return EndStory(cardid, storyid);
    case StoryEvent::Skip:
        // An episode whose script never loaded was not seen: leave without counting it.
        if (!args.isTrue) {
            storyWindow.Close();
            return OpenCardStoryTitleWindow(cardid);
        }
        Zone().prompts.OpenBoxMessageWindow({.title = SkipTitle,
                                             .des = SkipText,
                                             .type = BoxLayout::CancelAndOk,
                                             .closeLabel = SkipCancel,
                                             .okLabel = SkipOk,
                                             .okAction = WhileAlive([this, cardid, storyid] {
                                                 Zone().prompts.CloseBoxMessageWindow();
                                                 EndStory(cardid, storyid);
                                             })});
        return;
    case StoryEvent::Log: return OpenStoryHistoryLogWindow(std::any_cast<const std::vector<CardStoryData>&>(args.obj));
    }
}

void CardRouter::EndStory(int cardid, int storyid) {
    StorageManager::ReadCardStrory(cardid, storyid);
    storyWindow.Close();
    OpenCardStoryTitleWindow(cardid);
}

}  // namespace Tolva
