// The animator: clips from templates, their events, and what they leave behind.
#include "engine/anim/Animator.h"
#include "engine/physics/Trigger.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// The log the tests compare against, one entry per event in the order heard. It outlives the
// fixture, so the AnimatorTest constructor empties it.
std::vector<std::string> heard;

// Records the animation events its node receives, then passes them to the test's own hook if one
// is set.
class Listener : public Component {
public:
    bool OnAnimationEvent(const AnimationEvent& event) override {
        // The number at the end counts frames since startFrame, so "Half(7) 15" came fifteen
        // frames after the clip was started.
        heard.push_back(fmt::format("{}({}) {}", event.name, event.argument, Time::Frame() - startFrame));
        // Recording comes before the hook, so an event whose hook replaces the clip is still in
        // the log.
        if (onEvent) onEvent(event);
        // False tells the animator that nobody took the event, which it reports as a fault. The
        // name "Unheard" is how a test asks for that.
        return event.name != "Unheard";
    }
    std::function<void(const AnimationEvent&)> onEvent;
    // Static, so it keeps its value from one test to the next. A test that compares frame numbers
    // has to set it, through the fixture's Play or by hand.
    static inline int64_t startFrame = 0;
};
TOLVA_COMPONENT(Listener);

// The clips touch different properties of Body: Idle moves y, Clear scale and x, Hurt rotation and
// alpha. A test can therefore tell what a replaced clip left behind from what the new one drives.
// Only Clear has events, so whatever this character logs comes from Clear.
constexpr std::string_view Character = R"(
<Node name="Character" with="Listener">
  <Node name="Body"/>
  <Clip name="Idle" loop="true" length="0.5">
    <Track target="Body" property="y" keys="0: 0; 0.25: 10; 0.5: 0"/>
  </Clip>
  <Clip name="Clear" length="0.5" next="Idle" frameRate="30">
    <Track target="Body" property="scale" keys="0: 1; 0.5: 2" ease="Linear"/>
    <Track target="Body" property="x" keys="0: 0; 0.5: 100" ease="Linear"/>
    <Event time="0" name="PlayAudio" arg="pop"/>
    <Event time="0.25" name="Half" arg="7"/>
    <Event time="end" name="Done"/>
  </Clip>
  <Clip name="Hurt" length="1">
    <Track target="Body" property="rotation" keys="0: 0; 1: 90" ease="Linear"/>
    <Track target="Body" property="alpha" keys="0: 0.5" keep="true"/>
  </Clip>
</Node>)";

class AnimatorTest : public EngineTest {
protected:
    // The template's "with" names just the Listener; the animator comes with the clips.
    AnimatorTest() {
        heard.clear();
        character = Make(Character);
        animator = character->GetComponent<Animator>();
        body = character->Find("Body");
        listener = character->GetComponent<Listener>();
    }

    // Starts a state and counts frames from here, so an event in the very next step reads 1.
    void Play(std::string_view state) {
        animator->Play(state);
        Listener::startFrame = Time::Frame();
    }

    Ref<Node> character, body;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, EventsFireInTheStepAtTheStartAndAtTheEndWithTheirArguments) {
    Play("Clear");
    // Play does not call listeners itself. Even an event at time 0 waits for the next step, so a
    // caller is not re-entered halfway through its own code.
    EXPECT_THAT(heard, testing::IsEmpty()) << "never inside Play";
    RunSeconds(0.5f);
    // At 60 steps a second 0.25 s is step 15 and the end at 0.5 s is step 30, while time 0 falls
    // in step 1.
    EXPECT_THAT(heard, testing::ElementsAre("PlayAudio(pop) 1", "Half(7) 15", "Done() 30"));
    EXPECT_EQ(animator->GetCurrentState(), "Idle") << "the next clip follows at the end";
}

TEST_F(AnimatorTest, ArgumentsReadAsNumbers) {
    listener->onEvent = [](const AnimationEvent& event) {
        if (event.name == "Half") {
            EXPECT_EQ(event.IntArgument(), 7);
            EXPECT_EQ(event.FloatArgument(), 7.0f);
        }
    };
    Play("Clear");
    RunSeconds(0.5f);
    // Without this the test would pass even if Half never came, since the expectations above run
    // inside the hook.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(AnimatorTest, ReplacingAClipDropsItsRemainingEventsEvenFromInsideOne) {
    listener->onEvent = [&](const AnimationEvent& event) {
        // This replaces the clip while the animator is still delivering that clip's first event.
        if (event.name == "PlayAudio") animator->Play("Hurt");
    };
    Play("Clear");
    // Twice the length of Clear, so Half and Done would have shown up by now. Its move on to Idle
    // is dropped as well, hence Hurt below.
    RunSeconds(1);
    EXPECT_THAT(heard, testing::ElementsAre("PlayAudio(pop) 1"));
    EXPECT_EQ(animator->GetCurrentState(), "Hurt");
}

TEST_F(AnimatorTest, TracksMoveTheirTargetAndGoBackToRestWhenReplaced) {
    // A resting x of 5 is neither of the track's keys, 0 and 100, so finding 5 again later proves
    // a return to rest.
    body->SetLocalPosition({5, 0});
    Play("Clear");
    RunSeconds(0.25f);
    // Halfway through the 0.5 s clip: scale is 1 + 0.5 * 1 = 1.5, and x is 50 rather than 55,
    // because the track sets x and does not add to the resting 5.
    EXPECT_NEAR(body->GetLocalScale().x, 1.5f, 0.02f);
    EXPECT_NEAR(body->GetLocalPosition().x, 50, 1);
    animator->Play("Hurt");
    EXPECT_EQ(body->GetLocalScale(), Vec2(1)) << "what the old clip moved is back at rest";
    EXPECT_EQ(body->GetLocalPosition().x, 5);
    EXPECT_EQ(body->GetAlpha(), 0.5f) << "Play takes the clip's pose at once";
    RunSeconds(1);
    // Hurt does not loop and has no next clip, so at its end it holds its last pose.
    EXPECT_EQ(body->GetRotation(), 90);

    animator->Play("Clear");
    EXPECT_EQ(body->GetRotation(), 0);
    EXPECT_EQ(body->GetAlpha(), 0.5f) << "a kept track stays";
    character->SetActive(false);
    EXPECT_EQ(body->GetAlpha(), 1) << "until the node is deactivated";
}

TEST_F(AnimatorTest, NormalisedTimeLengthsAndSpeed) {
    EXPECT_EQ(animator->GetClipLength("Clear"), 0.5f);
    EXPECT_EQ(animator->GetClipLength("Hurt"), 1);
    // Asking about an unknown clip gives 0 for its length and its frame rate, where NaN as a speed
    // throws.
    EXPECT_EQ(animator->GetClipLength("Nothing"), 0);
    EXPECT_EQ(animator->GetClipFrameRate("Clear"), 30);
    EXPECT_EQ(animator->GetClipFrameRate("Hurt"), 60) << "the default";
    EXPECT_EQ(animator->GetClipFrameRate("Nothing"), 0);
    EXPECT_THROW(animator->SetSpeed(std::nanf("")), Fault);
    EXPECT_THAT(animator->GetStates(), testing::ElementsAre("Idle", "Clear", "Hurt"));

    Play("Hurt");
    RunSeconds(0.25f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25f, 1e-3);
    // Time runs double from here: 0.25 s of play adds 0.5 of the one-second clip, 0.25 + 0.5 =
    // 0.75. Speed 0 then holds it there.
    animator->SetSpeed(2);
    RunSeconds(0.25f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.75f, 1e-3);
    animator->SetSpeed(0);
    RunSeconds(0.25f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.75f, 1e-3);
    animator->SetSpeed(1);
    RunSeconds(1);
    // 0.75 plus a whole second would be 1.75, but a clip that does not loop stops counting at 1.
    EXPECT_EQ(animator->GetNormalizedTime(), 1);
    EXPECT_EQ(animator->GetCurrentState(), "Hurt") << "the clip played last, also after its end";

    Play("Idle");
    RunSeconds(1.25f);
    // 1.25 s over a length of 0.5 s is two and a half rounds.
    EXPECT_NEAR(animator->GetNormalizedTime(), 2.5f, 1e-3) << "a looping clip counts on";
    // The second argument is a share of the clip's length, so rotation starts at half of 90.
    animator->Play("Hurt", 0.5f);
    EXPECT_EQ(body->GetRotation(), 45);
}

TEST_F(AnimatorTest, PlayingFromTheMiddleSkipsEarlierEvents) {
    // 0.6 of 0.5 s is 0.3 s, past PlayAudio and Half. Done is 0.2 s away, which is 12 steps.
    animator->Play("Clear", 0.6f);
    // Set by hand, because the fixture's Play takes no starting point.
    Listener::startFrame = Time::Frame();
    RunSeconds(0.2f);
    EXPECT_THAT(heard, testing::ElementsAre("Done() 12"));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPose) {
    Play("Hurt");
    RunSeconds(0.5f);
    ASSERT_NEAR(body->GetRotation(), 45, 0.1);
    // The fade takes 0.5 s, as long as Clear itself. Clear has no rotation track, so rotation
    // fades from 45 towards its rest of 0.
    animator->CrossFade("Clear", 0.5f);
    EXPECT_NEAR(body->GetRotation(), 45, 0.1) << "the fade starts where the old clip was";
    RunSeconds(0.25f);
    EXPECT_GT(body->GetRotation(), 1);
    EXPECT_LT(body->GetRotation(), 44);
    // With the 15 frames before, this makes 29 of the clip's 30. One more would end Clear and hand
    // over to Idle, and the scale checked below would go back to rest.
    RunFrames(14);
    EXPECT_NEAR(body->GetRotation(), 0, 2);
    EXPECT_NEAR(body->GetLocalScale().x, 2, 0.1);
}

TEST_F(AnimatorTest, AnUnknownStateIsMissingAndAnUnheardEventIsAFault) {
    animator->Play("Nothing");
    EXPECT_THAT(Faults::Missing(), testing::ElementsAre(testing::HasSubstr("Nothing")));
    const Ref<Node> lone = Make(R"(
<Node name="Lone" with="Listener">
  <Clip name="Go" length="0.1"><Event time="0" name="Unheard"/></Clip>
</Node>)");
    lone->GetComponent<Animator>()->Play("Go");
    RunFrames(2);
    // One, not two: the unknown state above is listed under Missing and does not count as a fault.
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_THAT(Faults::Last(), testing::HasSubstr("Unheard"));
    Faults::Reset();
}

TEST_F(AnimatorTest, AutoClipsStartWhenTheNodeIsActivatedAndEventsEndWithTheNode) {
    const Ref<Node> blinking = Make(R"(
<Node name="Blink" with="Listener" active="false">
  <Clip name="On" length="0.1" auto="true" loop="true"><Event time="0" name="Tick"/></Clip>
</Node>)");
    // The clip is marked auto, yet nothing runs while its node is inactive.
    RunFrames(3);
    EXPECT_THAT(heard, testing::IsEmpty());
    blinking->SetActive(true);
    EXPECT_EQ(blinking->GetComponent<Animator>()->GetCurrentState(), "On");
    RunSeconds(0.25f);
    // The looping 0.1 s clip ticks at 0, 0.1 and 0.2 s. The same span after Destroy would bring
    // more ticks if the clip were still running.
    EXPECT_EQ(heard.size(), 3u);
    blinking->Destroy();
    RunSeconds(0.25f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(AnimatorTest, ColourAndSpriteTracksMoveTheWidgetAndRestAfter) {
    const Ref<Node> star = Make(R"(
<Node name="Star" with="Listener">
  <Sprite name="Icon" sprite="CommonAtlas/star" size="100,100"/>
  <Clip name="Glow" length="1">
    <Track target="Icon" property="color" keys="0: #FFFFFF; 1: #FF0000" ease="Linear"/>
    <Track target="Icon" property="sprite" keys="0: CommonAtlas/star; 0.5: CommonAtlas/heart"/>
    <Track target="Icon" property="size" keys="0: 100; 1: 300" ease="Linear"/>
  </Clip>
</Node>)");
    const Ref<Sprite> icon = star->Get<Sprite>("Icon");
    star->GetComponent<Animator>()->Play("Glow");
    RunSeconds(0.25f);
    // Green falls from 1 to 0 over one second, so a quarter of the way it is 0.75.
    EXPECT_NEAR(icon->GetColor().g, 0.75f, 0.01f);
    EXPECT_EQ(icon->GetSpriteName(), "star");
    RunSeconds(0.25f);
    // Sprites cannot be blended: the first name holds until the key at 0.5 s, then the second
    // takes over.
    EXPECT_EQ(icon->GetSpriteName(), "heart");
    EXPECT_NEAR(icon->GetSize().x, 200, 1);
    // Stop puts colour, sprite and size back to what the template gave, just as replacing a clip
    // does.
    star->GetComponent<Animator>()->Stop();
    EXPECT_EQ(icon->GetColor(), White);
    EXPECT_EQ(icon->GetSpriteName(), "star");
    EXPECT_EQ(icon->GetSize(), Vec2(100));
}

TEST_F(AnimatorTest, SwitchingTracksOffsetsAndTriggerBoxes) {
    const Ref<Node> blast = Make(R"(
<Node name="Blast" with="Listener">
  <Node name="Flash" active="false"/>
  <Trigger name="Area" box="10,10" pos="3,4"/>
  <Clip name="Go" length="1">
    <Track target="Flash" property="active" keys="0: false; 0.5: true"/>
    <Track target="Area" property="offset" keys="0: 0,0; 1: 100,0" ease="Linear"/>
    <Track target="Area" property="box" keys="0: 10,10; 1: 210,10" ease="Linear"/>
    <Track target="Area" property="boxOn" keys="0: true; 0.75: false"/>
  </Clip>
</Node>)");
    const Ref<Node> flash = blast->Find("Flash");
    const Ref<Trigger> area = blast->Get<Trigger>("Area");
    blast->GetComponent<Animator>()->Play("Go");
    RunSeconds(0.25f);
    EXPECT_FALSE(flash->IsActiveSelf());
    // The resting x of 3 plus a quarter of 100 makes 28. This is unlike the x track of Clear,
    // which sets the position outright.
    EXPECT_NEAR(area->GetLocalPosition().x, 28, 0.5) << "an offset counts from where the node rests";
    EXPECT_EQ(area->GetLocalPosition().y, 4);
    RunSeconds(0.25f);
    EXPECT_TRUE(flash->IsActiveSelf()) << "a switching track changes at its key";
    // Half of the way from 10 to 210.
    EXPECT_NEAR(area->GetSize().x, 110, 0.5);
    EXPECT_TRUE(area->IsEnabled());
    RunSeconds(0.25f);
    EXPECT_FALSE(area->IsEnabled());
    // Stopping also undoes the switches: Flash is inactive again and the trigger enabled, as in
    // the template.
    blast->GetComponent<Animator>()->Stop();
    EXPECT_FALSE(flash->IsActiveSelf());
    EXPECT_EQ(area->GetLocalPosition(), Vec2(3, 4));
    EXPECT_EQ(area->GetSize(), Vec2(10, 10));
    EXPECT_TRUE(area->IsEnabled());
}

}  // namespace
}  // namespace Tolva
