// The windows of a card: its profile, its trust level and its stories, and the story player with its log.
#pragma once

#include <vector>

#include "data/tables/CardStoryData.h"
#include "game/controller/WindowSlot.h"

namespace Tolva {

class CardDetailWindow;
class CardStoryTitleWindow;
class StoryHistoryLogWindow;
class StoryUIWindow;
class XLDWindow;

class CardRouter final : public Router {
public:
    using Router::Router;

    void OpenCardDetailWindow(int cardID);
    // The list and the player stand in for the home, which comes back on the card's page when they close.
    void OpenCardStoryTitleWindow(int cardid);
    void CloseCardStoryTitleWindow(int cardid);
    void OpenXLDWindow(int cardid);
    void OpenStoryUIWindow(int cardid, int storyid);
    void CloseStoryUIWindow(int cardid);
    void OpenStoryHistoryLogWindow(const std::vector<CardStoryData>& lists);

    WindowSlot<CardDetailWindow> cardDetailWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<XLDWindow> xldWindow{*this};
    WindowSlot<CardStoryTitleWindow> storyTitleWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<StoryUIWindow> storyWindow{*this};
    WindowSlot<StoryHistoryLogWindow> storyLogWindow{*this, SceneUtils::WindowStack::Record};

private:
    void HideHome();
    void OnCardDetailEvent(const DPSelectedItemEventArgs& args);
    // Records a favour step and grants its reward; false when it was taken already or the card is not owned.
    bool ClaimFavourStep(int card, int step);
    void OnStoryEvent(int cardid, int storyid, const DPSelectedItemEventArgs& args);
    // Records the episode as read, closes the player and goes back to the card's episodes.
    void EndStory(int cardid, int storyid);
};

}  // namespace Tolva
