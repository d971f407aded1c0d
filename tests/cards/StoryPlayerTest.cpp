// The story player: the cover, the title card, typed lines, auto, hide, the log and skip, and the episode counted
// as read only when it was really shown.
#include <algorithm>
#include <tuple>
#include <utility>

#include "core/Edition.h"
#include "core/audio/Music.h"
#include "core/character/Live2DAniManager.h"
#include "core/widgets/NewTypewriterEffect.h"
#include "data/tables/Cards.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/controller/CardRouter.h"
#include "game/home/CardPage.h"
#include "game/home/GameMainUI.h"
#include "tests/game/RoadTest.h"
#include "tools/driver/SceneQueries.h"
#include "windows/cards/CardStoryTitleWindow.h"
#include "windows/story/StoryHistoryLogWindow.h"
#include "windows/story/StoryUIWindow.h"

namespace Tolva {
namespace {

// Plays stories in the real window by taps, the auto button and raised events, and checks what is
// shown, heard and recorded as read. An episode goes through a black cover, a title card and then
// typed lines, so many tests wait 1.1 and tap once to reach the talk. The end of the story, or a
// confirmed skip, closes the player, adds the episode to the card's StoryId list and brings up the
// episode list. Later tests feed the window scripts of their own, and the last one runs the whole
// card table in both editions.
constexpr int Mira = 1, FirstEpisode = 1;

class StoryPlayerTest : public RoadTest {
protected:
    // Pass false to open the episode in the game already running, which keeps what has been read
    // so far. The wait is short on purpose: the cover is still up when the helper returns.
    void OpenEpisode(bool fromStart = true) {
        if (fromStart) Home(11);
        Zone().cards.OpenStoryUIWindow(Mira, FirstEpisode);
        Do("wait 0.1");
        ASSERT_TRUE(Zone().cards.storyWindow.IsOpen());
    }
    StoryUIWindow& Story() { return *Zone().cards.storyWindow; }
    // Takes the first entry of the list, which is Mira's, and returns a copy, so the result is the
    // state at the moment of the call.
    std::vector<int> Read() { return Player().GetCardList()[0].StoryId; }
    // The short wait lets the tap be handled while adding little to the times that the tests count
    // in tenths.
    void Tap() { Do({"tap StoryUIWindow.OnClick", "wait 0.05"}); }
};

TEST_F(StoryPlayerTest, TapsWaitForTheCoverThenShowTitleTypeAndAdvance) {
    OpenEpisode();
    EXPECT_TRUE(IsShown("StoryUIWindow.TraBak")) << "the first line comes in through black";
    // Two taps, since one could complete the line and the next move on, as happens later in the
    // talk. During the cover they must do neither.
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
    // Caught 0.3 after the title card went, when some words are out but not the whole line; the
    // check before it rules out an empty label.
    EXPECT_LT(part.size(), Story().CurCardStroyData.RoleTalk.size()) << "the line is still being typed";

    Do("wait 1");
    // A tap on an unfinished line only completes the words, so Index stays at 1; the tap after the
    // next pause takes it to 2.
    Tap();
    EXPECT_EQ(TextOf("StoryUIWindow.StoryDesLabel"), Story().CurCardStroyData.RoleTalk) << "a tap completes it";
    EXPECT_EQ(Story().Index, 1);
    Do("wait 1");
    Tap();
    EXPECT_EQ(Story().Index, 2) << "the next tap moves on";
    // The name shown for the player's lines is the one the player chose, not a fixed text from the
    // script.
    EXPECT_EQ(TextOf("StoryUIWindow.StoryNameLabel"), Player().RoleName) << "the player's own lines";
}

TEST_F(StoryPlayerTest, TheEpisodeHasItsMusicAndEachSpeakerTheirVoice) {
    OpenEpisode();
    // Cleared while the cover is still up, so the history searched below holds only sounds played
    // from here on.
    Audio::ClearHistory();
    Do({"wait 1.1", "tap StoryUIWindow.OnClick", "wait 0.1"});
    ASSERT_TRUE(Global::BgmAudioSource->clip);
    EXPECT_EQ(Global::BgmAudioSource->clip->Name(), "StoryLively");
    ASSERT_TRUE(Global::Live2DAudioSource->clip) << "Mira speaks her first line";
    EXPECT_THAT(Global::Live2DAudioSource->clip->Name(), testing::StartsWith("voice_mira_happy"));
    EXPECT_THAT(Audio::History(), testing::Contains(Global::Live2DAudioSource->clip->Name()));

    // The first line's clip is removed by hand; otherwise it could still be in the source and hide
    // whether the second line set one.
    Global::Live2DAudioSource->Clear();
    // The first tap sees the opening line completed and the second moves on to the player's line.
    Do({"wait 2", "tap StoryUIWindow.OnClick", "wait 1", "tap StoryUIWindow.OnClick", "wait 0.1"});
    EXPECT_EQ(Story().Index, 2);
    EXPECT_FALSE(Global::Live2DAudioSource->clip) << "the player's own line is silent";
}

TEST_F(StoryPlayerTest, AutoRunsToTheEndAndTheEpisodeCountsOnce) {
    OpenEpisode();
    // Auto goes on about 0.1 after the opening, well inside the cover.
    Do({"tap StoryUIWindow.AutoBtn", "wait 0.5"});
    EXPECT_EQ(Story().Index, 1) << "switching auto on during the cover skips nothing";
    Do("wait 1.2");
    EXPECT_EQ(Story().Index, 1) << "nor during the title card's fade";
    // Long enough for auto to play the episode out without a single tap.
    Do("wait 60");
    EXPECT_FALSE(Zone().cards.storyWindow.IsOpen());
    EXPECT_EQ(Read(), std::vector<int>{FirstEpisode});

    OpenEpisode(false);
    // Raises the end directly instead of playing the story again, since only the recording is
    // tested here.
    Story().Raise(StoryEvent::Ended);
    Do("wait 0.1");
    // A second entry would make the list {1, 1}, so comparing the whole vector catches a
    // duplicate.
    EXPECT_EQ(Read(), std::vector<int>{FirstEpisode}) << "read twice, listed once";
}

TEST_F(StoryPlayerTest, AutoGoesOnTypingAndToTheNextLineBehindAHiddenInterface) {
    OpenEpisode();
    // The order matters: the tap removes the title card, auto is switched on, and the interface is
    // hidden 0.2 later, while the line is still being typed.
    Do({"wait 1.1", "tap StoryUIWindow.OnClick", "tap StoryUIWindow.AutoBtn", "wait 0.2", "tap StoryUIWindow.HidBtn"});
    ASSERT_FALSE(IsShown("StoryUIWindow.TalkObj"));
    const std::string line = Story().CurCardStroyData.RoleTalk;
    // If the line were complete already, the test would say nothing about typing behind a hidden
    // interface, so it stops here.
    ASSERT_LT(TextOf("StoryUIWindow.StoryDesLabel").size(), line.size()) << "hidden in the middle of the line";
    const int at = Story().Index;

    // Waits on the player's own flag with a limit of 10, so the test depends neither on the line's
    // length nor on the typing speed.
    EXPECT_TRUE(Game().RunUntil([&] { return Story().canNextTalk; }, 10)) << "the line is typed out unseen";
    EXPECT_EQ(TextOf("StoryUIWindow.StoryDesLabel"), line);
    // Once the line is out, auto has to advance within 1, and by exactly one line.
    EXPECT_TRUE(Game().RunUntil([&] { return Story().Index == at + 1; }, 1)) << "and auto moves on";
    EXPECT_TRUE(Story().isHide);
}

TEST_F(StoryPlayerTest, HideLogAndSkip) {
    OpenEpisode();
    Do({"wait 1.1", "tap StoryUIWindow.OnClick", "wait 1.5"});
    Do("tap StoryUIWindow.HidBtn");
    EXPECT_FALSE(IsShown("StoryUIWindow.TalkObj"));
    const int at = Story().Index;
    // While the interface is hidden, a tap is used up in bringing it back, so Index must not
    // change.
    Tap();
    EXPECT_TRUE(IsShown("StoryUIWindow.TalkObj")) << "a tap only brings the words back";
    EXPECT_EQ(Story().Index, at);

    Do({"tap StoryUIWindow.LogBtn", "wait 0.5"});
    ASSERT_TRUE(Zone().cards.storyLogWindow.IsOpen());
    EXPECT_EQ(TextOf("StoryHistoryLogWindow.NumberLabel"), "Mira");
    Do({"tap StoryHistoryLogWindow.CloseBtn", "wait 0.5"});
    EXPECT_FALSE(Zone().cards.storyLogWindow.IsOpen());

    // CloseOneBtn cancels the question and CloseTwoBtn confirms it. Cancelling comes first, so the
    // same open story can then be skipped for good.
    Do({"tap StoryUIWindow.SkipBtn", "wait 0.5", "tap BoxMessageWindow.CloseOneBtn", "wait 0.5"});
    EXPECT_TRUE(Zone().cards.storyWindow.IsOpen()) << "cancel keeps reading";
    EXPECT_TRUE(Read().empty());
    Do({"tap StoryUIWindow.SkipBtn", "wait 0.5", "tap BoxMessageWindow.CloseTwoBtn", "wait 0.5"});
    EXPECT_FALSE(Zone().cards.storyWindow.IsOpen());
    EXPECT_EQ(Read(), std::vector<int>{FirstEpisode}) << "a skipped episode counts as read";
}

// Auto holds while the log or the question whether to skip is open over the story, and runs on once it has gone, so
// that an episode never ends behind a window of its own.
TEST_F(StoryPlayerTest, AutoWaitsWhileTheLogOrTheSkipQuestionIsOpen) {
    // Each pair holds the command that opens a window over the story and the one that closes it.
    // The skip question is closed with cancel, so the story goes on.
    const std::pair<std::string_view, std::string_view> windows[] = {
        {"tap StoryUIWindow.LogBtn", "tap StoryHistoryLogWindow.CloseBtn"},
        {"tap StoryUIWindow.SkipBtn", "tap BoxMessageWindow.CloseOneBtn"},
    };
    Home(11);
    Do("pref GetCard 1");  // The card page has explained itself on the way to the stories.
    for (const auto& [open, close] : windows) {
        SCOPED_TRACE(open);
        OpenEpisode(false);
        Do({"wait 1.1", "tap StoryUIWindow.OnClick", "tap StoryUIWindow.AutoBtn", "wait 0.2"});
        Do({open, "wait 0.5"});
        const int at = Story().Index;
        // As long as the other auto test allows for the whole episode, so an auto that did not
        // hold would have ended it by now.
        Do("wait 60");
        ASSERT_TRUE(Zone().cards.storyWindow.IsOpen()) << "the episode has not ended out of sight";
        EXPECT_EQ(Story().Index, at);
        EXPECT_TRUE(Read().empty());
        Do({close, "wait 60"});
        EXPECT_FALSE(Zone().cards.storyWindow.IsOpen()) << "auto runs on to the end";
        EXPECT_EQ(Read(), std::vector<int>{FirstEpisode});
        // The end of the story opens the episode list, and neither the log nor the question may be
        // left over it.
        EXPECT_TRUE(Zone().cards.storyTitleWindow.IsOpen());
        EXPECT_FALSE(Zone().cards.storyLogWindow);
        EXPECT_FALSE(FindOpen("BoxMessageWindow"));
        // The list is closed and the read record emptied so that the second pass starts like the
        // first; otherwise its check for an empty record would fail.
        Zone().cards.storyTitleWindow.Close();
        std::vector<CardData> cards = Player().GetCardList();
        cards[0].StoryId.clear();
        Player().SetCardList(cards);
        Do("wait 0.1");
    }
}

// The home steps aside under the episode list and the story player, and comes back on the card's page with them.
TEST_F(StoryPlayerTest, TheHomeStepsAsideUnderTheEpisodesAndTheStory) {
    Home(11);
    // Asks the home's own node, since the home is kept and only made inactive while the other
    // windows cover it.
    const auto homeShown = [&] { return Zone().gameMainUI->GetNode().IsActiveSelf(); };
    Do({"pref GetCard 1", "tap GameMainUI.CardBtn", "wait 1", "tap CardPage.WuyuBtn", "wait 0.5"});
    ASSERT_TRUE(Zone().cards.storyTitleWindow.IsOpen());
    EXPECT_FALSE(homeShown()) << "under the episode list";
    Do({"tap CardStoryTitleWindow.CloseBtn", "wait 0.5"});
    EXPECT_TRUE(homeShown());
    EXPECT_EQ(Zone().gameMainUI->CurUIType, GameMainType::CardSelect);

    Do({"tap CardPage.WuyuBtn", "wait 0.5", "tap CardStoryTitleWindow.CardStoryTitleItem[0]/PlayBtn", "wait 0.5"});
    ASSERT_TRUE(Zone().cards.storyWindow.IsOpen());
    EXPECT_FALSE(homeShown()) << "under the story";
    // The end is raised directly; what matters is that the home stays hidden as the story gives
    // way to the list.
    Story().Raise(StoryEvent::Ended);
    Do("wait 0.5");
    ASSERT_TRUE(Zone().cards.storyTitleWindow.IsOpen());
    EXPECT_FALSE(homeShown()) << "nor under the list that follows it";
    Do({"tap CardStoryTitleWindow.CloseBtn", "wait 0.5"});
    EXPECT_TRUE(homeShown());
    EXPECT_EQ(Zone().gameMainUI->CurUIType, GameMainType::CardSelect);
    // The home has been inactive under both windows by now, so a real move is made to show that
    // the carousel still works after it comes back.
    Do({"tap CardPage.RightCardBtn", "wait 0.6"});
    EXPECT_EQ(Zone().gameMainUI->cardPage->CurCardid, 2) << "and its carousel turns";
}

TEST_F(StoryPlayerTest, AScriptThatFailedToLoadPlaysNothingAndIsNotCountedRead) {
    Home(11);
    // Collects the events the window sends, so the test can check both that none came and what the
    // one from skip carried.
    std::vector<DPSelectedItemEventArgs> raised;
    // Opened on the handle with a listener of the test's own, so the events land here and the
    // controller does not act on them. The empty optional is how a script that failed to load
    // reaches the window.
    Zone().cards.storyWindow.Open([&](const DPSelectedItemEventArgs& args) { raised.push_back(args); },
                                  [](StoryUIWindow& window) { window.InitWindow(std::nullopt); });
    Do({"wait 1.1", "tap StoryUIWindow.OnClick", "tap StoryUIWindow.AutoBtn", "wait 1.1", "tap StoryUIWindow.LogBtn"});
    EXPECT_TRUE(raised.empty()) << "tap, auto and log do nothing";
    // Index counts shown lines from 1, so 0 means that not even the first was reached.
    EXPECT_EQ(Story().Index, 0);
    Do("tap StoryUIWindow.SkipBtn");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FALSE(raised[0].isTrue) << "skip says the episode was not shown";
    // The window is closed before the controller opens its own, so the second part starts from a
    // fresh player.
    Zone().cards.storyWindow.Close();
    Do("wait 0.1");

    // What the controller makes of such a skip.
    Zone().cards.OpenStoryUIWindow(Mira, FirstEpisode);
    // With isTrue false the controller closes the story at once: it asks no question and leaves
    // the record empty, whereas a confirmed skip would add the episode.
    Story().Raise(StoryEvent::Skip, {.isTrue = false});
    Do("wait 0.2");
    EXPECT_FALSE(Zone().cards.storyWindow.IsOpen());
    EXPECT_FALSE(FindOpen("BoxMessageWindow"));
    EXPECT_TRUE(Read().empty());
}

TEST_F(StoryPlayerTest, TheEpisodeListOpensInOrderAndShowsWhatWasRead) {
    Home(11);
    std::vector<CardData> cards = Player().GetCardList();
    // With the favour out of the way, the order of reading is the only thing left that can keep an
    // episode locked.
    cards[0].Favorable = 20;  // Enough for every episode.
    Player().SetCardList(cards);
    Do({"pref GetCard 1", "tap GameMainUI.CardBtn", "wait 1", "tap CardPage.WuyuBtn", "wait 0.5"});
    ASSERT_TRUE(Zone().cards.storyTitleWindow.IsOpen()) << "the card page's story button opens the list";
    EXPECT_EQ(FindControl("CardStoryTitleWindow.roleSprite")->GetComponent<Sprite>()->GetSpriteName(),
              fmt::format("sd{}", Zone().cards.storyTitleWindow->Data->ID));
    // Reads the rows from the window open at the moment of the call. The list is closed for the
    // story and opened again after it, so rows kept from before would be the old ones.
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
    // Reading the first episode opens the second and no more; the third still waits for the
    // second.
    EXPECT_FALSE(rows()[2]->PlayBtn->GetNode().IsActiveSelf());

    Do({"tap CardStoryTitleWindow.CloseBtn", "wait 0.5"});
    EXPECT_EQ(FindOpen<GameMainUI>()->CurUIType, GameMainType::CardSelect) << "back to the card page";
}

// Two lines of two speakers: each line plays its voice, the speaker stands lit in front of a dimmed listener, and
// a line that asks for it shakes the background once.
TEST_F(StoryPlayerTest, EachLineSpeaksWithItsVoiceLitBeforeDimmedListenersAndShakesWhenAsked) {
    Home(11);
    // Builds a line with Nilo on the left and Mira in the middle, of whom exactly one speaks:
    // miraSays of 1 gives LeftSay 0, and 0 gives 1. A "0" in a text field means none, so there is
    // no title card, mood or music to get in the way.
    const auto line = [](int id, std::string speaker, int miraSays, std::string voice, int shake) {
        return CardStoryData{.ID = id,
                             .IDType = FirstEpisode,
                             .RoleName = speaker,
                             .RoleColorBg = "0",
                             .RoleTalk = "Hello.",
                             .MapName = "0",
                             .MapBg = "0",
                             .MapShake = shake,
                             .Live2DLeftAID = "Nilo",
                             .LeftMood = "0",
                             .LeftSay = 1 - miraSays,
                             .Live2DMidAID = "Mira",
                             .MidMood = "0",
                             .MidSay = miraSays,
                             .Live2DRightAID = "0",
                             .RightMood = "0",
                             .SeVoice = voice,
                             .Bgm = "0"};
    };
    const std::vector<CardStoryData> lines{line(1, "Mira", 1, "stamp", 1), line(2, "Nilo", 0, "sparkle", 0)};
    // Cleared before the window opens, because with no title card the first line speaks at once.
    Audio::ClearHistory();
    Zone().cards.storyWindow.Open([](const DPSelectedItemEventArgs&) {},
                                  [&](StoryUIWindow& window) { window.InitWindow(lines); });
    Do("wait 0.1");
    // Copies the history, so a count is made on a fixed list.
    const auto heard = [] {
        const auto& history = Audio::History();
        return std::vector<std::string>(history.begin(), history.end());
    };
    // Gives the red channel of the first widget found two levels below the model: 1 when lit, 0.35
    // when dimmed. It gives -1 when there is none, which matches neither.
    const auto tint = [](std::string_view slot) {
        const Ref<Live2DAniManager> model =
            FindControl(fmt::format("StoryUIWindow.{}", slot))->GetComponent<Live2DAniManager>();
        for (const auto& part : model->GetModel()->Children())
            for (const auto& piece : part->Children())
                if (const Ref<Widget> widget = piece->GetComponent<Widget>()) return widget->GetColor().r;
        return -1.0f;
    };
    // A smaller z is nearer to the viewer, so the speaker must have the lower one.
    const auto z = [](std::string_view slot) { return FindControl(fmt::format("StoryUIWindow.{}", slot))->GetZ(); };
    const auto voiced = [&](std::string_view clip) {
        return std::ranges::count_if(heard(), [&](const std::string& name) { return name.ends_with(clip); });
    };

    EXPECT_EQ(voiced("stamp"), 1);
    EXPECT_EQ(tint("MidModel"), 1.0f);
    EXPECT_NEAR(tint("LeftModel"), 0.35f, 1e-4);
    EXPECT_LT(z("MidModel"), z("LeftModel")) << "the speaker stands in front";
    const Ref<Node> background = FindControl("StoryUIWindow.Bak");
    // Takes ten positions 0.05 apart, which covers half a second, so a shake is seen even if
    // single samples fall on the rest position.
    const auto sway = [&] {
        std::vector<Vec2> seen;
        for (int i = 0; i < 10; ++i) {
            Do("wait 0.05");
            seen.push_back(background->GetLocalPosition());
        }
        return seen;
    };
    // Sampled straight after the line appears, because the shake begins with it. The rest position
    // is read only after a further second, when the shake is over.
    const std::vector<Vec2> shaking = sway();
    Do("wait 1");
    const Vec2 rest = background->GetLocalPosition();
    EXPECT_EQ(rest, Vec2(0, 0)) << "the shake ends where it began";
    EXPECT_TRUE(std::ranges::any_of(shaking, [&](Vec2 at) { return at != rest; })) << "the background shakes";

    Tap();
    Tap();
    EXPECT_EQ(Story().Index, 2);
    EXPECT_EQ(voiced("sparkle"), 1) << "the second line has its own voice";
    // The history is not cleared between the lines, so a count still at 1 shows that the first
    // voice was not repeated.
    EXPECT_EQ(voiced("stamp"), 1) << "said once";
    EXPECT_NEAR(tint("MidModel"), 0.35f, 1e-4);
    EXPECT_EQ(tint("LeftModel"), 1.0f);
    EXPECT_LT(z("LeftModel"), z("MidModel"));
    // The second line has MapShake 0, so each of the ten samples must equal the rest position
    // exactly.
    const std::vector<Vec2> still = sway();
    EXPECT_TRUE(std::ranges::all_of(still, [&](Vec2 at) { return at == rest; })) << "a line without a shake stays";
}

TEST_F(StoryPlayerTest, TheLogsRowsTakeTapsAndADragOnThemScrollsTheList) {
    Home(11);
    std::vector<CardStoryData> lines;
    // Nine lines, so that the list has a last row to look for after the drag.
    for (int i = 1; i <= 9; ++i) lines.push_back({.ID = i, .RoleName = "Mira", .RoleTalk = fmt::format("Line {}.", i)});
    lines[1].RoleTalk = "A line long enough to run over more than one line of the log, so that its touch area grows.";
    // The log is opened alone, without a story under it, since it needs only the lines it is
    // given.
    Zone().cards.OpenStoryHistoryLogWindow(lines);
    Do("wait 0.5");
    Do({"tap StoryHistoryLogWindow.CommonItem[0]", "wait 0.3"});
    EXPECT_TRUE(Zone().cards.storyLogWindow.IsOpen()) << "a tap on a row is the row's, and closes nothing";
    // Gives the height of a row's touch area and the height expected from its text, which is the
    // printed height rounded down plus 70. A text 36.4 high, for example, should give 106.
    const auto touch = [](int row) {
        const Ref<Node> text = FindControl(fmt::format("StoryHistoryLogWindow.CommonItem[{}]/DesLabel", row));
        const float printed = text->GetComponent<Label>()->GetPrintedSize().y;
        return std::pair{text->GetComponent<Collider>()->GetSize().y, std::floor(printed) + 70};
    };
    EXPECT_EQ(touch(0).first, touch(0).second) << "a row is touched on its text and a margin round it";
    EXPECT_EQ(touch(1).first, touch(1).second);
    EXPECT_GT(touch(1).first, touch(0).first) << "a longer line, a taller area";

    const Ref<Node> list = FindControl("StoryHistoryLogWindow.uitable");
    const float before = list->GetPosition().y;
    // The drag starts in the middle of the tall second row, not on the space beside it, because
    // the row's own collider takes the touch and must still let the list scroll.
    const Rect row = WindowRect(*FindControl("StoryHistoryLogWindow.CommonItem[1]"));
    const Vec2 from = (row.min + row.max) / 2.0f;
    Do(fmt::format("drag {} {} {} {}", from.x, from.y, from.x, from.y - 300));
    Do("wait 1");
    EXPECT_NE(list->GetPosition().y, before) << "dragging a row scrolls the log";
    // The ninth row must be on show after the drag.
    EXPECT_TRUE(IsShown("StoryHistoryLogWindow.CommonItem[8]/DesLabel"));
    Do({"tap StoryHistoryLogWindow.CloseBtn", "wait 0.5"});
    EXPECT_FALSE(Zone().cards.storyLogWindow.IsOpen());
}

// Every episode of every card, in each edition: it is numbered so that it can open, the script reads, its title card
// names the episode as the list does, and the real player runs it to its end with every person, mood and word it
// names in place.
class EveryEpisodeTest : public StoryPlayerTest, public testing::WithParamInterface<AppLanguages> {
protected:
    // GoogleTest runs the constructor before the test body, so the edition is in place before Home
    // is called.
    EveryEpisodeTest() { options.game.edition = GetParam(); }

    // Fetches a component from a control of the story window. The control must exist; the
    // component may come back empty if the control has none of that type.
    template <typename T>
    static Ref<T> Part(std::string_view name) {
        return FindControl(fmt::format("StoryUIWindow.{}", name))->GetComponent<T>();
    }

    // Checks the line on screen once its words are all out.
    void CheckShownLine() {
        const StoryUIWindow& story = Story();
        const CardStoryData& line = story.CurCardStroyData;
        const Ref<Label> words = Part<Label>("StoryDesLabel");
        EXPECT_EQ(words->GetText(), line.RoleTalk);
        // The label may print smaller than its set size to make a text fit, so equal sizes mean
        // that the words fitted without that.
        EXPECT_EQ(words->GetPrintedFontSize(), static_cast<float>(words->GetFontSize()))
            << "the words fit the box unshrunk: " << line.RoleTalk;
        EXPECT_FALSE(Part<Label>("StoryNameLabel")->Overflows()) << line.RoleName;
        for (const auto& [slot, model, mood] : {std::tuple{"LeftModel", line.Live2DLeftAID, line.LeftMood},
                                                {"MidModel", line.Live2DMidAID, line.MidMood},
                                                {"RightModel", line.Live2DRightAID, line.RightMood}}) {
            const Ref<Live2DAniManager> view = Part<Live2DAniManager>(slot);
            // A "0" in the script means that nobody stands in the slot, and the view must then
            // have no bundle loaded, so a model left from an earlier line fails here.
            EXPECT_EQ(view->GetAssetBundleName(), model == "0" ? "" : model) << slot;
            if (model == "0") continue;
            EXPECT_TRUE(view->ModelAnimator) << model << " has a puppet";
            // The animator is tested again because the check above does not end the function when
            // it fails. A mood is a state of the puppet's animator, and "0" asks for none.
            if (view->ModelAnimator && mood != "0")
                EXPECT_TRUE(view->ModelAnimator->HasState(mood)) << model << " " << mood;
        }
    }
};

TEST_P(EveryEpisodeTest, PlaysToItsEndWithEverythingItNames) {
    Home(11);
    Do("pref GetCard 1");  // The card page, which each episode ends on, has explained itself before.
    for (const RowPtr<CardDataVO>& card : Global::GetAllCardDataList()) {
        // These two checks report a table that is too short or uneven and let the test go on with
        // the episodes it can still play.
        EXPECT_GE(card->StoryID.size(), 3u) << card->Name;
        EXPECT_EQ(card->StoryTitle.size(), card->StoryID.size()) << card->Name;
        // Bounded by both lists, so a card with fewer titles than episodes is reported above and
        // not read past its end.
        for (size_t slot = 0; slot < card->StoryID.size() && slot < card->StoryTitle.size(); ++slot) {
            const int episode = ParseInt(card->StoryID[slot]);
            SCOPED_TRACE(fmt::format("{}, episode {}", card->Name, episode));
            // Slot 0 must hold episode 1, slot 1 episode 2, and so on; a gap would leave the later
            // episodes locked for good.
            EXPECT_EQ(episode, static_cast<int>(slot) + 1)
                << "an episode opens once the one numbered before it is read, so they count up from 1";
            const auto lines = Global::GetCardStoryData(card->ID, episode);
            // The first line is read right below and the player needs a script, so a missing or
            // empty one ends the test here.
            ASSERT_TRUE(lines && !lines->empty());
            EXPECT_EQ(lines->front().MapName, card->StoryTitle[slot]);

            Zone().cards.OpenStoryUIWindow(card->ID, episode);
            Do("wait 0.1");
            // The typing effect sits on the same control as the label. It is made faster because
            // the test waits for the words of each line in the table.
            Part<NewTypewriterEffect>("StoryDesLabel")->SpeedUp(8);
            const auto open = [&] { return Zone().cards.storyWindow.IsOpen(); };
            // Counts the lines seen complete. It also bounds the loop below, so a player that kept
            // repeating lines would stop it and then fail the check that the story has closed.
            size_t shown = 0;
            // The wordiest line is kept as a picture, for a look at how its words break.
            const auto wordiest =
                std::ranges::max_element(*lines, {}, [](const CardStoryData& line) { return line.RoleTalk.size(); }) -
                lines->begin();
            // Tapped through as a reader would: past each title card, and on once the words are all out.
            while (open() && shown <= lines->size()) {
                // Three things end the wait: the story has closed, the title card has finished
                // coming in, or the line is typed out and a tap would be taken as moving on.
                // isBgName tells the stages apart: it is false while the title card is up.
                const bool ready = Game().RunUntil([&] {
                    return !open() ||
                           (Story().isBgName ? Story().canNextTalk && Story().canNext : Story().isBgNameFinish);
                });
                ASSERT_TRUE(ready) << "the player waits for nothing else";
                // The last tap can close the window during the wait, and Story() must not be used
                // after that.
                if (!open()) break;
                if (!Story().isBgName) {
                    EXPECT_FALSE(Part<Label>("MapName")->Overflows()) << Story().CurCardStroyData.MapName;
                } else {
                    CheckShownLine();
                    // The count goes up after the comparison, so shown still is the index of the
                    // line on screen. A wordiest index of 4 matches while the fifth line is up,
                    // when shown goes from 4 to 5.
                    if (std::cmp_equal(shown++, wordiest)) {
                        Do("wait 0.5");
                        // The edition is part of the picture's name, so the two runs of the test
                        // do not write over each other's pictures.
                        Shot(fmt::format("story-{}{}-{}", card->StoryData, episode,
                                         GetParam() == AppLanguages::EN ? "en" : "jp"));
                    }
                }
                // One tap for each pass: it leaves the title card or moves past a finished line,
                // and the next pass waits for whatever follows.
                Do("tap StoryUIWindow.OnClick");
            }
            EXPECT_FALSE(open()) << "it ends";
            // Each finished line was counted once, so a smaller number means that the player
            // passed over a line, even though the story closed properly.
            EXPECT_EQ(shown, lines->size()) << "every line was shown whole";
            // The end of the story has opened the episode list, which is closed here so that the
            // next episode starts without it.
            Zone().cards.storyTitleWindow.Close();
            Do("wait 0.1");
        }
    }
}

// Runs the whole test once for each edition; the last argument turns the parameter into a readable
// ending for the test's name.
INSTANTIATE_TEST_SUITE_P(Editions, EveryEpisodeTest, testing::Values(AppLanguages::EN, AppLanguages::JP),
                         [](const auto& info) { return info.param == AppLanguages::EN ? "English" : "Japanese"; });

}  // namespace
}  // namespace Tolva
