// The story player: the cover, the title card, typed lines, auto, hide, the log and skip, and the episode counted
// as read only when it was really shown.
#include "core/audio/Music.h"
#include "engine/audio/AudioSource.h"
#include "game/controller/CardRouter.h"
#include "game/home/GameMainUI.h"
#include "tests/game/RoadTest.h"
#include "windows/cards/CardStoryTitleWindow.h"
#include "windows/story/StoryHistoryLogWindow.h"
#include "windows/story/StoryUIWindow.h"

namespace Tolva {
namespace {

constexpr int Mira = 1, FirstEpisode = 1;

class StoryPlayerTest : public RoadTest {
protected:
    void OpenEpisode(bool fromStart = true) {
        if (fromStart) Home(11);
        Zone().cards.OpenStoryUIWindow(Mira, FirstEpisode);
        Do("wait 0.1");
        ASSERT_TRUE(Zone().cards.storyWindow.IsOpen());
    }
    StoryUIWindow& Story() { return *Zone().cards.storyWindow; }
    std::vector<int> Read() { return Player().GetCardList()[0].StoryId; }
    void Tap() { Do({"tap StoryUIWindow.OnClick", "wait 0.05"}); }
};

TEST_F(StoryPlayerTest, TapsWaitForTheCoverThenShowTitleTypeAndAdvance) {
    OpenEpisode();
    EXPECT_TRUE(IsShown("StoryUIWindow.TraBak")) << "the first line comes in through black";
    Tap();
    Tap();
    EXPECT_EQ(Story().Index, 1) << "taps during the cover skip nothing";

    Do("wait 1.1");
    EXPECT_TRUE(IsShown("StoryUIWindow.MapNameBg"));
    EXPECT_EQ(TextOf("StoryUIWindow.MapName"), "A Spark and a Sneeze");
    Tap();
    EXPECT_FALSE(IsShown("StoryUIWindow.MapNameBg")) << "a tap on the title card goes straight to the talk";
    EXPECT_EQ(TextOf("StoryUIWindow.StoryNameLabel"), "Mira");
    Do("wait 0.3");
    const std::string part = TextOf("StoryUIWindow.StoryDesLabel");
    EXPECT_FALSE(part.empty());
    EXPECT_LT(part.size(), Story().CurCardStroyData.RoleTalk.size()) << "the line is still being typed";

    Do("wait 1");
    Tap();
    EXPECT_EQ(TextOf("StoryUIWindow.StoryDesLabel"), Story().CurCardStroyData.RoleTalk) << "a tap completes it";
    EXPECT_EQ(Story().Index, 1);
    Do("wait 1");
    Tap();
    EXPECT_EQ(Story().Index, 2) << "the next tap moves on";
    EXPECT_EQ(TextOf("StoryUIWindow.StoryNameLabel"), Player().RoleName) << "the player's own lines";
}

TEST_F(StoryPlayerTest, TheEpisodeHasItsMusicAndEachSpeakerTheirVoice) {
    OpenEpisode();
    Audio::ClearHistory();
    Do({"wait 1.1", "tap StoryUIWindow.OnClick", "wait 0.1"});
    ASSERT_TRUE(Global::BgmAudioSource->clip);
    EXPECT_EQ(Global::BgmAudioSource->clip->Name(), "StoryLively");
    ASSERT_TRUE(Global::Live2DAudioSource->clip) << "Mira speaks her first line";
    EXPECT_THAT(Global::Live2DAudioSource->clip->Name(), testing::StartsWith("voice_mira_happy"));
    EXPECT_THAT(Audio::History(), testing::Contains(Global::Live2DAudioSource->clip->Name()));

    Global::Live2DAudioSource->Clear();
    Do({"wait 2", "tap StoryUIWindow.OnClick", "wait 1", "tap StoryUIWindow.OnClick", "wait 0.1"});
    EXPECT_EQ(Story().Index, 2);
    EXPECT_FALSE(Global::Live2DAudioSource->clip) << "the player's own line is silent";
}

TEST_F(StoryPlayerTest, AutoRunsToTheEndAndTheEpisodeCountsOnce) {
    OpenEpisode();
    Do({"tap StoryUIWindow.AutoBtn", "wait 0.5"});
    EXPECT_EQ(Story().Index, 1) << "switching auto on during the cover skips nothing";
    Do("wait 1.2");
    EXPECT_EQ(Story().Index, 1) << "nor during the title card's fade";
    Do("wait 60");
    EXPECT_FALSE(Zone().cards.storyWindow.IsOpen());
    EXPECT_EQ(Read(), std::vector<int>{FirstEpisode});

    OpenEpisode(false);
    Story().Raise(StoryEvent::Ended);
    Do("wait 0.1");
    EXPECT_EQ(Read(), std::vector<int>{FirstEpisode}) << "read twice, listed once";
}

TEST_F(StoryPlayerTest, HideLogAndSkip) {
    OpenEpisode();
    Do({"wait 1.1", "tap StoryUIWindow.OnClick", "wait 1.5"});
    Do("tap StoryUIWindow.HidBtn");
    EXPECT_FALSE(IsShown("StoryUIWindow.TalkObj"));
    const int at = Story().Index;
    Tap();
    EXPECT_TRUE(IsShown("StoryUIWindow.TalkObj")) << "a tap only brings the words back";
    EXPECT_EQ(Story().Index, at);

    Do({"tap StoryUIWindow.LogBtn", "wait 0.5"});
    ASSERT_TRUE(Zone().cards.storyLogWindow.IsOpen());
    EXPECT_EQ(TextOf("StoryHistoryLogWindow.NumberLabel"), "Mira");
    Do({"tap StoryHistoryLogWindow.CloseBtn", "wait 0.5"});
    EXPECT_FALSE(Zone().cards.storyLogWindow.IsOpen());

    Do({"tap StoryUIWindow.SkipBtn", "wait 0.5", "tap BoxMessageWindow.CloseOneBtn", "wait 0.5"});
    EXPECT_TRUE(Zone().cards.storyWindow.IsOpen()) << "cancel keeps reading";
    EXPECT_TRUE(Read().empty());
    Do({"tap StoryUIWindow.SkipBtn", "wait 0.5", "tap BoxMessageWindow.CloseTwoBtn", "wait 0.5"});
    EXPECT_FALSE(Zone().cards.storyWindow.IsOpen());
    EXPECT_EQ(Read(), std::vector<int>{FirstEpisode}) << "a skipped episode counts as read";
}

TEST_F(StoryPlayerTest, AScriptThatFailedToLoadPlaysNothingAndIsNotCountedRead) {
    Home(11);
    std::vector<DPSelectedItemEventArgs> raised;
    Zone().cards.storyWindow.Open([&](const DPSelectedItemEventArgs& args) { raised.push_back(args); },
                                  [](StoryUIWindow& window) { window.InitWindow(std::nullopt); });
    Do({"wait 1.1", "tap StoryUIWindow.OnClick", "tap StoryUIWindow.AutoBtn", "wait 1.1", "tap StoryUIWindow.LogBtn"});
    EXPECT_TRUE(raised.empty()) << "tap, auto and log do nothing";
    EXPECT_EQ(Story().Index, 0);
    Do("tap StoryUIWindow.SkipBtn");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FALSE(raised[0].isTrue) << "skip says the episode was not shown";
    Zone().cards.storyWindow.Close();
    Do("wait 0.1");

    // What the controller makes of such a skip.
    Zone().cards.OpenStoryUIWindow(Mira, FirstEpisode);
    Story().Raise(StoryEvent::Skip, {.isTrue = false});
    Do("wait 0.2");
    EXPECT_FALSE(Zone().cards.storyWindow.IsOpen());
    EXPECT_FALSE(FindOpen("BoxMessageWindow"));
    EXPECT_TRUE(Read().empty());
}

TEST_F(StoryPlayerTest, TheEpisodeListOpensInOrderAndShowsWhatWasRead) {
    Home(11);
    std::vector<CardData> cards = Player().GetCardList();
    cards[0].Favorable = 20;  // Enough for every episode.
    Player().SetCardList(cards);
    Do({"pref GetCard 1", "tap GameMainUI.CardBtn", "wait 1", "tap CardPage.WuyuBtn", "wait 0.5"});
    ASSERT_TRUE(Zone().cards.storyTitleWindow.IsOpen()) << "the card page's story button opens the list";
    const auto rows = [&]() -> std::vector<Ref<CardStoryTitleItem>> {
        const auto& list = Zone().cards.storyTitleWindow->CardStoryTitleItemLists;
        return {list.begin(), list.end()};
    };
    EXPECT_TRUE(rows()[0]->PlayBtn->GetNode().IsActiveSelf());
    EXPECT_TRUE(rows()[0]->NewObj->IsActiveSelf());
    EXPECT_FALSE(rows()[1]->PlayBtn->GetNode().IsActiveSelf()) << "the second waits for the first, favour or not";

    Do({"tap CardStoryTitleWindow.CardStoryTitleItem[0]/PlayBtn", "wait 0.5"});
    ASSERT_TRUE(Zone().cards.storyWindow.IsOpen());
    Story().Raise(StoryEvent::Ended);
    Do("wait 0.5");
    ASSERT_TRUE(Zone().cards.storyTitleWindow.IsOpen()) << "the list comes back after the story";
    EXPECT_TRUE(rows()[0]->OldObj->IsActiveSelf()) << "now marked read";
    EXPECT_FALSE(rows()[0]->NewObj->IsActiveSelf());
    EXPECT_TRUE(rows()[1]->PlayBtn->GetNode().IsActiveSelf()) << "and the next one opens";
    EXPECT_FALSE(rows()[2]->PlayBtn->GetNode().IsActiveSelf());

    Do({"tap CardStoryTitleWindow.CloseBtn", "wait 0.5"});
    EXPECT_EQ(FindOpen<GameMainUI>()->CurUIType, GameMainType::CardSelect) << "back to the card page";
}

}  // namespace
}  // namespace Tolva
