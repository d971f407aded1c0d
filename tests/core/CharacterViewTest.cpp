// The character view: a puppet that enters by its place of use, plays its idle and named motions in step with its
// loops, and forgets a pending motion when it is swapped or cleared.
#include "core/Global.h"
#include "core/character/Live2DAniManager.h"
#include "core/character/StoryCamera.h"
#include "core/resources/ResManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// A small puppet: a looping idle and three motions of two seconds, one of them keyed at two frames a second.
constexpr std::string_view PuppetXml = R"(
<Node>
  <Clip name="Idle" length="1" loop="true"><Track target="Body/Head" property="y" keys="0: 0; 0.5: 0.02; 1: 0"/></Clip>
  <Clip name="Wave" length="2" loop="true"><Track target="Body/Head" property="x" keys="0: 0; 1: 0.05; 2: 0"/></Clip>
  <Clip name="Jump" length="2"><Track target="Body" property="y" keys="0: 0; 1: 0.2; 2: 0"/></Clip>
  <Clip name="Sway" length="2" loop="true" frameRate="2"><Track target="Body" property="x" keys="0: 0; 1: 0.1; 2: 0"/></Clip>
  <Node name="Body"><Sprite name="Head" size="0.3,0.3" color="#FFCC99"/></Node>
</Node>)";

class CharacterViewTest : public EngineTest {
protected:
    CharacterViewTest() {
        Global::GameResManager = Make("<ResManager/>")->GetComponent<ResManager>();
        Global::GameResManager->AddObjectLive2D("Mira", Templates::Parse(PuppetXml, "Mira"));
        Global::GameResManager->AddObjectLive2D("Nilo", Templates::Parse(PuppetXml, "Nilo"));
    }

    Ref<Live2DAniManager> MakeView(std::string_view playType) {
        view = Make(fmt::format(R"(<Live2DAniManager PlayType="{}"/>)", playType))->GetComponent<Live2DAniManager>();
        view->PrepareAnimation = [this](Ref<Object>) { ++ended; };
        return view;
    }

    std::string State() const { return std::string(view->ModelAnimator->GetCurrentState()); }

    Ref<Live2DAniManager> view;
    int ended = 0;
};

TEST_F(CharacterViewTest, AStoryModelWaitsOffStageAndTheSameNameKeepsIt) {
    MakeView("Story");
    view->SetAssetBundleName("Mira");
    const Ref<Node> model = view->GetModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetLocalPosition(), Vec2(2000, 0));
    RunSeconds(0.25f);
    EXPECT_EQ(model->GetLocalPosition(), Vec2(0, 0));
    view->SetAssetBundleName("Mira");
    EXPECT_EQ(view->GetModel(), model);

    view->Clear();
    view->SetAssetBundleName("Nilo");
    view->Clear();
    RunSeconds(0.25f);
    EXPECT_FALSE(view->GetModel());
}

TEST_F(CharacterViewTest, FromIdleAMotionStartsAtOnceAndReportsItsEnd) {
    MakeView("UI");
    view->SetAssetBundleName("Mira");
    RunSeconds(0.5f);
    EXPECT_EQ(State(), "Idle");
    view->PlayState("Wave");
    EXPECT_EQ(State(), "Wave");
    RunSeconds(1.9f);
    EXPECT_EQ(ended, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(ended, 1);
    view->PlayState();
    EXPECT_EQ(State(), "Idle");
}

TEST_F(CharacterViewTest, AnotherMotionWaitsForTheCurrentLoopToComeRound) {
    MakeView("New");
    view->SetAssetBundleName("Mira");
    view->PlayState();
    view->PlayState("Wave");
    RunSeconds(0.8f);  // 40% of the way through its loop.
    view->PlayState("Jump");
    RunSeconds(1.15f);
    EXPECT_EQ(State(), "Wave");
    RunSeconds(0.1f);
    EXPECT_EQ(State(), "Jump") << "after 2 - 48 frames of 2/120 s = 1.2 s";

    // Keyed at two frames a second, 40% of a loop is one whole frame: the motion waits 2 - 1 frame of 2/4 s.
    view->PlayState();
    view->PlayState("Sway");
    RunSeconds(0.8f);
    view->PlayState("Jump");
    RunSeconds(1.45f);
    EXPECT_EQ(State(), "Sway");
    RunSeconds(0.1f);
    EXPECT_EQ(State(), "Jump") << "after 1.5 s, on the clip's own frame";
}

TEST_F(CharacterViewTest, AHeldOrSwappedModelDropsAPendingMotion) {
    MakeView("New");
    view->SetAssetBundleName("Mira");
    view->PlayState();
    view->PlayState("Wave");
    RunSeconds(0.5f);
    view->SetSpeed(Live2DAniManager::HeldSpeed);
    view->PlayState("Jump");
    RunSeconds(2.5f);
    EXPECT_EQ(State(), "Wave") << "a held model skips the delayed start";

    view->SetSpeed(1);
    view->PlayState("Jump");
    view->SetAssetBundleName("Nilo");
    view->PlayState();
    RunSeconds(2.5f);
    EXPECT_EQ(State(), "Idle") << "the old model's motion never reaches the new one";
}

TEST_F(CharacterViewTest, TheStoryCameraReportsOnceItsZoomArrives) {
    struct Case {
        float target, short_, arrived;
    };
    // 4.2 has no exact binary form, so a size that reaches it reads as a double ever so slightly off the target.
    for (const Case& c : {Case{3.5f, 3.49f, 3.499f}, Case{4.2f, 4.19f, 4.2f}, Case{0.7f, 0.69f, 0.701f}}) {
        SCOPED_TRACE(c.target);
        Global::GameCamera = Make(R"(<Camera orthographicSize="5"/>)")->GetComponent<Camera>();
        const Ref<StoryCamera> story = Make("<StoryCamera/>")->GetComponent<StoryCamera>();
        int arrived = 0;
        story->ReportTo(story, [&](const DPSelectedItemEventArgs& args) { arrived += args.ID == 0; });
        story->SetTargetCameraSize(c.target);
        Global::GameCamera->orthographicSize = c.short_;
        RunFrames(2);
        EXPECT_EQ(arrived, 0);
        Global::GameCamera->orthographicSize = c.arrived;
        RunFrames(2);
        EXPECT_EQ(arrived, 1) << c.arrived << " rounds to the target";
        EXPECT_FALSE(story->CameraMove);
    }
}

}  // namespace
}  // namespace Tolva
