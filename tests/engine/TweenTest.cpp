// Tweens: values moved over time that end with their owner or their target.
#include "engine/anim/Tween.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// Does nothing by itself; it gives the tweens an owner that can be destroyed.
class Host : public Component {};

class TweenTest : public EngineTest {
protected:
    // The order of these members matters: the factory is taken from the host, so the host must be
    // initialised first.
    Ref<Host> host = Node::Create("Host")->AddComponent<Host>();
    Ref<Node> target = Node::Create("Target");
    TweenFactory tweens = host->Tweens();
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Half a second is 30 frames. After 29 the value must have left its start without reaching its
// end; the 30th must land on it exactly, so the last step has to set the end value itself and not
// a rounded sum.
TEST_F(TweenTest, EachKindReachesItsEndOnTheLastFrame) {
    struct Case {
        const char* name;
        std::function<Tween(const TweenFactory&, Ref<Node>)> make;
        // Reads a single number, which for the move is its y coordinate, so one loop can compare
        // the different kinds.
        std::function<float(const Node&)> read;
        float end;
    };
    const std::vector<Case> cases{
        {"move", [](auto& t, auto n) { return t.Move(n, {30, 40}, 0.5f); },
         [](const Node& n) { return n.GetPosition().y; }, 40},
        {"local x", [](auto& t, auto n) { return t.MoveLocalX(n, 12, 0.5f); },
         [](const Node& n) { return n.GetLocalPosition().x; }, 12},
        {"scale", [](auto& t, auto n) { return t.Scale(n, 3, 0.5f); },
         [](const Node& n) { return n.GetLocalScale().y; }, 3},
        {"rotate", [](auto& t, auto n) { return t.Rotate(n, 270, 0.5f); },
         [](const Node& n) { return n.GetRotation(); }, 270},
        {"fade", [](auto& t, auto n) { return t.Fade(n, 0.25f, 0.5f); }, [](const Node& n) { return n.GetAlpha(); },
         0.25f},
    };
    for (const Case& c : cases) {
        const Ref<Node> node = Node::Create(c.name);
        const float start = c.read(*node);
        const Tween tween = c.make(tweens, node);
        RunFrames(29);
        const float before = c.read(*node);
        EXPECT_NE(before, c.end) << c.name;
        EXPECT_NE(before, start) << c.name;
        RunFrames();
        EXPECT_EQ(c.read(*node), c.end) << c.name << " lands exactly";
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadratic) {
    tweens.MoveLocalX(target, 100, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(target->GetLocalPosition().x, 75, 0.01);  // 1 - (1 - t)^2 at t = 0.5
    // Moves the other axis, so what is left of the first tween does not disturb it.
    tweens.MoveLocalY(target, 100, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(target->GetLocalPosition().y, 50, 0.01);
}

// The target is moved to 50 during the delay. Halfway through the movement it must stand at 50 +
// (100 - 50) / 2 = 75; a start noted when the tween was made would give 50.
TEST_F(TweenTest, StartsFromWhereTheTargetIsWhenItsDelayEnds) {
    tweens.MoveLocalX(target, 100, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    RunSeconds(0.25f);
    target->SetLocalX(50);
    RunSeconds(0.25f);
    EXPECT_NEAR(target->GetLocalPosition().x, 50, 1e-3);
    RunSeconds(0.25f);
    EXPECT_NEAR(target->GetLocalPosition().x, 75, 0.1);
}

TEST_F(TweenTest, CallbacksRunOnceInOrderAndMayReplaceThemselves) {
    std::vector<std::string> calls;
    Tween tween = tweens.Value(0, 1, 0.1f, [](float) {});
    tween.OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] {
            // Folds a run of updates into one entry. Calling back() on an empty list is undefined,
            // so this relies on OnStart having run first.
            if (calls.back() != "update") calls.push_back("update");
        })
        .OnComplete([&, tween, text = std::string("complete")] {
            tween.OnComplete(nullptr);  // Frees this very handler's captures but for the copy.
            calls.push_back(text);
        });
    RunSeconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete"}));
}

// Ending this way is not completing: OnComplete stays silent when the target is destroyed, and
// likewise when the owner is.
TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrTarget) {
    bool completed = false;
    tweens.MoveLocalX(target, 100, 0.5f).OnComplete([&] { completed = true; });
    RunFrames(3);
    target->Destroy();
    RunSeconds(1);
    EXPECT_FALSE(completed);

    const Ref<Node> other = Node::Create("Other");
    // A value tween has no target, so it is the end of its owner, the host, that must stop it.
    const Tween value =
        tweens.Value(0, 1, 0.5f, [&](float) { other->GetName(); }).OnComplete([&] { completed = true; });
    RunFrames(3);
    host->DestroyNode();
    RunSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(value.IsActive());
}

// Three ways of belonging to a target: moving it directly, holding a step that does, and being
// tagged with SetTarget, since a value tween knows no node of its own. The tween on another node
// must go on.
TEST_F(TweenTest, KillByTargetReachesSequencesAndValueTweensTaggedWithIt) {
    float value = 0;
    const Tween moving = tweens.MoveLocalX(target, 100, 1);
    const Tween sequence = tweens.Sequence().Append(tweens.Scale(target, 2, 1));
    const Tween tagged = tweens.Value(0, 1, 1, [&](float v) { value = v; }).SetTarget(target);
    const Tween unrelated = tweens.MoveLocalX(Node::Create("Else"), 100, 1);
    RunFrames(3);
    KillTweens(target);
    // Noted right after the kill, so three more frames can show that nothing moves on and nothing
    // jumps to its end.
    const Vec2 place = target->GetLocalPosition();
    const float stopped = value;
    RunFrames(3);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_TRUE(unrelated.IsActive());
    EXPECT_EQ(target->GetLocalPosition(), place);
    EXPECT_EQ(value, stopped);
}

// One tween is owned inside the subtree but moves a node outside it, and one is owned outside but
// moves a node inside. Either tie is enough to end it; the third has neither and goes on.
TEST_F(TweenTest, KillInsideEndsWhatASubtreeOwnsOrMoves) {
    const Ref<Node> pooled = Node::Create("Pooled");
    const Ref<Host> part = Node::Create("Part", pooled)->AddComponent<Host>();
    const Tween owned = part->Tweens().MoveLocalX(target, 10, 1);
    const Tween moving = tweens.MoveLocalX(Node::Create("Child", pooled), 10, 1);
    const Tween other = tweens.MoveLocalY(target, 10, 1);
    KillTweensInside(pooled);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(moving.IsActive());
    EXPECT_TRUE(other.IsActive());
}

// Append puts a step at the end, Join starts it together with the step appended last, and Insert
// sets it at a given time. Here x runs from 0 to 0.5 s with the scale beside it until 0.25, the
// interval ends at 0.75, and y runs from there to 1.25.
TEST_F(TweenTest, SequencesPlaceStepsByAppendJoinAndInsert) {
    std::vector<std::pair<std::string, int64_t>> calls;
    const auto note = [&](std::string what) { return [&, what] { calls.emplace_back(what, Time::Frame()); }; };
    // The number of the next frame to run, from which the expected callback frames are counted.
    const int64_t first = Time::Frame() + 1;
    tweens.Sequence()
        .Append(tweens.MoveLocalX(target, 100, 0.5f).SetEase(Ease::Linear))
        .Join(tweens.Scale(target, 2, 0.25f).OnComplete(note("joined")))
        .AppendInterval(0.25f)
        .AppendCallback(note("appended"))
        .InsertCallback(0.1f, note("inserted"))
        .Append(tweens.MoveLocalY(target, 50, 0.5f))
        .OnComplete(note("done"));

    RunSeconds(0.25f);
    EXPECT_NEAR(target->GetLocalPosition().x, 50, 0.5);
    EXPECT_EQ(target->GetLocalScale(), Vec2(2));
    RunSeconds(1);
    EXPECT_EQ(target->GetLocalPosition(), Vec2(100, 50));
    // The first frame already counts for 1/60 s, so a callback due at time t comes in frame first
    // + 60t - 1: 0.1 s gives first + 5, and 1.25 s gives first + 74.
    const std::vector<std::pair<std::string, int64_t>> expected{
        {"inserted", first + 5}, {"joined", first + 14}, {"appended", first + 44}, {"done", first + 74}};
    EXPECT_EQ(calls, expected);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCallbacks) {
    int calls = 0, stepCompletes = 0, completes = 0;
    tweens.Sequence()
        .Append(tweens.MoveLocalX(target, 10, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++stepCompletes; }))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3)
        .OnComplete([&] { ++completes; });
    // A round is 15 frames, so this is two frames into the second: 10 * 2 / 15.
    RunFrames(17);
    EXPECT_NEAR(target->GetLocalPosition().x, 10 * 2.0f / 15, 0.01f) << "the second round starts from the start";
    RunSeconds(1);
    // The step's own completion and the callback come once in each of the three rounds, but the
    // sequence completes once, after the last.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(stepCompletes, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(target->GetLocalPosition().x, 10);

    const Ref<Node> other = Node::Create("Other");
    tweens.Sequence().Append(tweens.MoveLocalX(other, 10, 0.25f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    // Fifteen frames out and six back leave 10 - 10 * 6 / 15 = 6; nine more bring it home to 0.
    RunFrames(21);
    EXPECT_NEAR(other->GetLocalPosition().x, 6, 0.01f) << "six frames of fifteen on the way back";
    RunFrames(9);
    EXPECT_EQ(other->GetLocalPosition().x, 0);
}

// With Yoyo, three rounds go 0 to 10, back to 0 and out to 10 again, half a second each, so the
// checks fall at an end, a middle, the start and the far end.
TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    tweens.MoveLocalX(target, 10, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    RunSeconds(0.5f);
    EXPECT_NEAR(target->GetLocalPosition().x, 10, 1e-3);
    RunSeconds(0.25f);
    EXPECT_NEAR(target->GetLocalPosition().x, 5, 0.2);
    RunSeconds(0.25f);
    EXPECT_NEAR(target->GetLocalPosition().x, 0, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(target->GetLocalPosition().x, 10) << "an odd count ends at the far end";

    int completions = 0;
    const Ref<Node> spinner = Node::Create("Spinner");
    const Tween forever =
        tweens.Rotate(spinner, 360, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::Forever).OnComplete([&] {
            ++completions;
        });
    RunSeconds(1.25f);
    // 1.25 s is two and a half turns of half a second each, which leaves the spinner half a turn
    // round.
    EXPECT_NEAR(spinner->GetRotation(), 180, 0.5);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TimeScaleSlowsTweensUnlessTheyIgnoreIt) {
    const Ref<Node> other = Node::Create("Other");
    tweens.MoveLocalX(target, 10, 0.5f);
    tweens.MoveLocalX(other, 10, 0.5f).IgnoreTimeScale();
    // With scaled time at a standstill, only the tween that ignores the scale gets anywhere.
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(target->GetLocalPosition().x, 0);
    EXPECT_EQ(other->GetLocalPosition().x, 10);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillStopsWhereItIs) {
    bool completed = false;
    // Complete works at once: no frame runs before the position and the callback are checked.
    tweens.MoveLocalX(target, 10, 1).OnComplete([&] { completed = true; }).Complete();
    EXPECT_EQ(target->GetLocalPosition().x, 10);
    EXPECT_TRUE(completed);

    completed = false;
    const Tween killed = tweens.MoveLocalY(target, 10, 1).OnComplete([&] { completed = true; });
    RunFrames(10);
    killed.Kill();
    // Noted after the kill; in the next second the node must neither move nor have its completion
    // reported.
    const float y = target->GetLocalPosition().y;
    RunSeconds(1);
    EXPECT_EQ(target->GetLocalPosition().y, y);
    EXPECT_FALSE(completed);
}

// The second shake starts while the first still holds the node off its place. If it took that spot
// for its home, the node would end up beside {5, 7}.
TEST_F(TweenTest, ShakeEndsWhereItBeganEvenWhenTwoOverlap) {
    target->SetLocalPosition({5, 7});
    tweens.Shake(target, 0.5f, {.strength = {30, 30}});
    RunSeconds(0.2f);
    tweens.Shake(target, 0.5f);
    // Guards against a shake that does nothing, which would pass the final check as well.
    bool moved = false;
    // Forty frames are about 0.67 s, enough for the later shake of 0.5 s to finish.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        moved |= target->GetLocalPosition() != Vec2(5, 7);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(target->GetLocalPosition(), Vec2(5, 7));
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAtAnEvenPace) {
    // The node's own place, the origin, is the start and is not listed. Both legs are 100 long, so
    // at an even pace the corner is reached at half time.
    const std::vector<Vec2> points{{100, 0}, {100, 100}};
    tweens.PathLocal(target, points, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    ExpectNear(target->GetLocalPosition(), {100, 0}, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(target->GetLocalPosition(), Vec2(100, 100));

    const Ref<Node> curved = Node::Create("Curved");
    tweens.Path(curved, {{100, 100}, {200, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    bool offTheChords = false;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        const Vec2 p = curved->GetPosition();
        // The straight line from the origin to {100, 100} has y equal to x, so before x = 100 a
        // gap of more than 1 between them means that the path has left it.
        if (p.x < 100 && std::abs(p.y - p.x) > 1) offTheChords = true;
    }
    EXPECT_TRUE(offTheChords) << "a smooth curve leaves the straight lines between the points";
    ExpectNear(curved->GetPosition(), {200, 0});
}

// An endless step would leave a sequence with no end to place the next step at. NaN has to be
// tested for by itself, since it compares false with everything and slips through a plain range
// check.
TEST_F(TweenTest, BadArgumentsThrow) {
    const float nan = std::nanf(""), forever = std::numeric_limits<float>::infinity();
    EXPECT_THROW(tweens.Sequence().Append(tweens.MoveLocalX(target, 1, 1).SetLoops(Tween::Forever)), Fault);
    EXPECT_THROW(tweens.MoveLocalX(Ref<Node>(), 1, 1), Fault);
    EXPECT_THROW(tweens.MoveLocalX(target, 1, nan), Fault);
    EXPECT_THROW(tweens.Shake(target, forever), Fault);
    EXPECT_THROW(tweens.Delay(0.1f, {}).SetDelay(nan), Fault);
    EXPECT_THROW(tweens.Sequence().Insert(nan, tweens.Delay(0.1f, {})), Fault);
    EXPECT_THROW(Time::SetScale(nan), Fault);
}

// The routine notes whether the target had already arrived when it resumed, so resuming too early
// fails too. The extra frame leaves it time to resume after the tween's last one.
TEST_F(TweenTest, WaitForCompletionResumesARoutine) {
    bool done = false;
    host->StartCoroutine([&]() -> Routine {
        co_await tweens.MoveLocalX(target, 10, 0.25f).WaitForCompletion();
        done = target->GetLocalPosition().x == 10;
    });
    RunSeconds(0.25f);
    RunFrames();
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, TintMovesAWidgetsColour) {
    const Ref<Sprite> sprite = target->AddComponent<Sprite>();
    tweens.Tint(sprite, {1, 0, 0, 1}, 0.25f);
    RunSeconds(0.25f);
    EXPECT_EQ(sprite->GetColor(), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Tolva
