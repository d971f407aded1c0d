// The small animations that windows carry: slides, counters, the typewriter, the dissolve, the point loop, the press
// feedback and the state timer.
#include "core/widgets/AnimationManager.h"
#include "core/widgets/EffectPointMove.h"
#include "core/widgets/MyButtonUIScale.h"
#include "core/widgets/NewTypewriterEffect.h"
#include "core/widgets/SlideItems.h"
#include "core/widgets/UILabelNumberAni.h"
#include "core/widgets/WidgetRefreshPanel.h"
#include "engine/widgets/Label.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

using WidgetAnimationsTest = EngineTest;

TEST_F(WidgetAnimationsTest, ASlideShowsWithOvershootAndHidesToInactive) {
    const Ref<Node> panel = Make(R"(<UIMoveItem ShowVe2="0,0" HideVe2="0,-300"/>)");
    const Ref<UIMoveItem> slide = panel->GetComponent<UIMoveItem>();
    slide->SetIsShow(true);
    // Showing puts the panel at its hidden place at once, before any frame has run, so the slide
    // has a fixed start wherever the panel was.
    EXPECT_EQ(panel->GetLocalPosition(), Vec2(0, -300));
    float highest = -300;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        // The highest point is kept from every frame, because the overshoot above 0 is over by the
        // time the slide ends.
        highest = std::max(highest, panel->GetLocalPosition().y);
    }
    EXPECT_GT(highest, 0) << "out-back overshoots";
    RunFrames(2);
    EXPECT_NEAR(panel->GetLocalPosition().y, 0, 1e-3);
    slide->SetIsShow(false);
    RunSeconds(0.25f);
    // Hiding ends exactly on the hidden place, and then the node is switched off.
    EXPECT_EQ(panel->GetLocalPosition(), Vec2(0, -300));
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(WidgetAnimationsTest, AnOldHideDoesNotTakeDownAPanelShownSince) {
    const Ref<Node> holder = Make(R"(<UIScaleItem ShowVe2="1,1" HideVe2="0,0"><Node name="Obj"/></UIScaleItem>)");
    const Ref<UIScaleItem> scale = holder->GetComponent<UIScaleItem>();
    scale->SetIsShow(false);
    // Three frames leave the hide under way when the show begins. If its ending were not dropped,
    // it would switch the holder off during the 0.6 seconds that follow.
    RunFrames(3);
    scale->SetIsShow(true);
    RunSeconds(0.6f);
    EXPECT_TRUE(holder->IsActiveSelf());
    // The scale is applied to the child Obj, while it is the holder that is switched on and off.
    EXPECT_EQ(holder->Find("Obj")->GetLocalScale(), Vec2(1));
}

TEST_F(WidgetAnimationsTest, ARowSlidesInFromTheSide) {
    const Ref<Node> row = Make(R"(<UIMoveItem/>)");
    // The row jumps to x = 1000 at once and slides to 0 in 0.3 seconds; the run of 0.35 seconds
    // leaves a few frames to spare.
    row->GetComponent<UIMoveItem>()->SetXShow(1000, 0.3f);
    EXPECT_EQ(row->GetLocalPosition().x, 1000);
    RunSeconds(0.35f);
    EXPECT_NEAR(row->GetLocalPosition().x, 0, 1e-3);
}

TEST_F(WidgetAnimationsTest, ACounterWaitsThenStepsEveryFrame) {
    const Ref<Node> node = Make(R"(<UILabelNumberAni><Label name="txtLabel"/></UILabelNumberAni>)");
    const Ref<UILabelNumberAni> counter = node->GetComponent<UILabelNumberAni>();
    const Ref<Label> label = node->Get<Label>("txtLabel");
    // The text before the number and the end value are set first; the second call lets the
    // counting begin.
    counter->InitNumberAni("x", 3);
    counter->CanLabelNumberPlay();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        shown.push_back(label->GetText());
    }
    // Six frames stay at zero, then each frame adds one up to 3, where the counter rests. The
    // frames are exact, so a change of the wait or of the step shows here.
    EXPECT_THAT(shown, testing::ElementsAre("x0", "x0", "x0", "x0", "x0", "x0", "x1", "x2", "x3", "x3", "x3", "x3"));
}

TEST_F(WidgetAnimationsTest, TheTypewriterRevealsWholeCharacters) {
    const Ref<Node> node = Make(R"(<NewTypewriterEffect with="Label"/>)");
    const Ref<NewTypewriterEffect> typewriter = node->GetComponent<NewTypewriterEffect>();
    const Ref<Label> label = node->GetComponent<Label>();
    int finished = 0;
    // Only reports with ID 0 are counted, as these mark the end of a line.
    typewriter->ReportTo(typewriter, [&](const DPSelectedItemEventArgs& args) { finished += args.ID == 0; });

    // Revealing it unit by unit would show half a character for one step, which would appear as an
    // extra entry in the list below.
    typewriter->StartChat("a😀b");  // The middle one is two units of UTF-16.
    std::vector<std::string> shown;
    while (finished == 0 && shown.size() < 30) {
        RunFrames();
        // Only changes are recorded, since one text stays on for several frames. The limit of 30
        // texts does not bound the frames, it bounds the list.
        if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    EXPECT_THAT(shown, testing::ElementsAre("", "a", "a😀", "a😀b"));
    EXPECT_EQ(finished, 1);

    typewriter->StartChat("");
    // No frame is run between the call and this check, so the report must come from inside
    // StartChat.
    EXPECT_EQ(finished, 2) << "an empty line is done at once";
    EXPECT_FALSE(typewriter->IsRunning());

    typewriter->SpeedUp(5);
    EXPECT_FLOAT_EQ(typewriter->Interval, 0.01f);
}

TEST_F(WidgetAnimationsTest, TheDissolveEndsAtExactlyOneAfterThirtyFourSteps) {
    const Ref<Node> node = Make(R"(<WidgetRefreshPanel><Sprite name="RefreshTex"/></WidgetRefreshPanel>)");
    const Ref<WidgetRefreshPanel> dissolve = node->GetComponent<WidgetRefreshPanel>();
    dissolve->SetRongJie();
    int frames = 0;
    // The limit of 100 frames ends the loop if the dissolve never finishes; the count would then
    // differ from 34.
    while (dissolve->IsDissolving() && frames < 100) {
        RunFrames();
        ++frames;
    }
    EXPECT_EQ(frames, 34);
    // The compare is exact on purpose: the last step has to land on 1, not near it or beyond.
    EXPECT_EQ(dissolve->GetAmount(), 1);
}

TEST_F(WidgetAnimationsTest, AnEffectLoopsThroughItsMarkersAndRestsOnALoneOne) {
    const Ref<Node> loop = Make(R"(<EffectPointMove>
        <Node name="EffectObj"/>
        <Node list="ListObj" pos="0,0"/><Node list="ListObj" pos="1,0"/><Node list="ListObj" pos="1,1"/>
      </EffectPointMove>)");
    std::vector<int> legs;
    // 60 * 40 frames are 40 seconds, which bounds the loop should the effect stop moving.
    for (int frame = 0; frame < 60 * 40 && legs.size() < 6; ++frame) {
        RunFrames();
        const int leg = loop->GetComponent<EffectPointMove>()->GetIndex();
        // An index is recorded when it changes. It is already 1 after the first frame, and after
        // marker 2 it goes back to 0, so six entries cover two full rounds.
        if (legs.empty() || legs.back() != leg) legs.push_back(leg);
    }
    EXPECT_THAT(legs, testing::ElementsAre(1, 2, 0, 1, 2, 0));

    const Ref<Node> lone = Make(R"(<EffectPointMove><Node name="EffectObj"/><Node list="ListObj" pos="5,7"/>
      </EffectPointMove>)");
    RunFrames(3);
    // With a single marker there is no leg to travel, so the effect is placed on that marker and
    // stays there.
    EXPECT_EQ(lone->Find("EffectObj")->GetLocalPosition(), Vec2(5, 7));
}

TEST_F(WidgetAnimationsTest, APressScalesFromOneWhateverTheTargetsOwnScale) {
    // The half scale tells the two rules apart: 1.2 times one is 1.2, while 1.2 times the target's
    // own scale would be 0.6. Release likewise goes to 1 and not back to 0.5.
    const Ref<Node> button = Make(R"(<MyButtonUIScale><Node name="tweenTarget" scale="0.5"/></MyButtonUIScale>)");
    const Ref<MyButtonUIScale> feedback = button->GetComponent<MyButtonUIScale>();
    const Ref<Node> target = button->Find("tweenTarget");
    RunFrames();
    feedback->OnPress(true);
    RunSeconds(0.2f);
    EXPECT_EQ(target->GetLocalScale(), Vec2(1.2f)) << "pressed times one, not times the target's half";
    feedback->OnPress(false);
    RunSeconds(0.2f);
    EXPECT_EQ(target->GetLocalScale(), Vec2(1));
}

TEST_F(WidgetAnimationsTest, AStateIsTimedByTenRoundsOfTheFirstClip) {
    const Ref<Node> node = Make(R"(<AnimationManager>
        <Clip name="Blink" length="0.1"/>
        <Clip name="Dance" length="1"/>
      </AnimationManager>)");
    const Ref<AnimationManager> timer = node->GetComponent<AnimationManager>();
    // The -1 stands for not called yet and keeps the loop going.
    float changedAt = -1, elapsed = 0;
    timer->AniChanged = [&](Ref<Object>) { changedAt = elapsed; };
    timer->initState("Dance");
    EXPECT_EQ(node->GetComponent<Animator>()->GetCurrentState(), "Dance");
    // Ten rounds of Blink take 10 * 0.1 = 1 second, ten of Dance would take 10. The limit of 12
    // lets that wrong time be measured and reported instead of ending the loop before it.
    while (changedAt < 0 && elapsed < 12) {
        RunFrames();
        // The callback runs inside RunFrames, before this frame is added, so the recorded time can
        // be a frame short. The tolerance of 0.05, three frames, covers it.
        elapsed += 1.0f / 60;
    }
    EXPECT_NEAR(changedAt, 1, 0.05f) << "ten rounds of Blink, the first clip, not of Dance";
}

}  // namespace
}  // namespace Tolva
