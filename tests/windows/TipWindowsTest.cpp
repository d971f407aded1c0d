// The rising goods tip and the running message line.
#include "core/Global.h"
#include "core/Super.h"
#include "core/ui/SceneUtils.h"
#include "engine/render/Screen.h"
#include "engine/widgets/UIRoot.h"
#include "tests/game/RoadTest.h"
#include "windows/dialogs/GetGoodTipsWindow.h"
#include "windows/dialogs/HorizontalTipsWindow.h"

namespace Tolva {
namespace {

using TipWindowsTest = RoadTest;

TEST_F(TipWindowsTest, GoodsTipsRiseSideBySideAndRemoveThemselves) {
    Home(9);
    // The first argument is the tip's place in a batch: it sets where the tip starts, 0 in the
    // middle and 1 at x 100, and the later one also lives longer.
    Super::OpenGetGoodTipsWindow(0, 0, 50);
    Super::OpenGetGoodTipsWindow(1, 900004, 2);
    Do("wait 0.3");
    std::vector<Ref<GetGoodTipsWindow>> tips;
    // The references are gathered while both tips are alive. Each turns false once its window is
    // destroyed, which is how the checks below see a tip go.
    for (const auto& tip : Global::Stage->GetNode().GetComponentsInChildren<GetGoodTipsWindow>()) tips.push_back(tip);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0]->GetNode().GetLocalPosition().x, 0);
    EXPECT_EQ(tips[1]->GetNode().GetLocalPosition().x, 100) << "an odd one starts to the right";
    EXPECT_EQ(TextOf("GetGoodTipsWindow.count"), "X2");
    Shot("goods-tips");
    // 0.3 + 0.35 = 0.65 s falls between the two lifetimes of 0.6 and 0.7 s, so exactly one tip is
    // left. The last wait goes past both.
    Do("wait 0.35");
    EXPECT_FALSE(tips[0]) << "the first is gone after 0.6 s";
    EXPECT_TRUE(tips[1]) << "the second rises 0.1 s longer";
    EXPECT_GT(tips[1]->GetNode().GetLocalPosition().y, 80);
    Do("wait 0.2");
    EXPECT_FALSE(tips[1]);
}

TEST_F(TipWindowsTest, TheMessageLinePlaysItsQueueAcrossTheScreenAndThenReportsItIsDone) {
    Home(9);
    const Ref<HorizontalTipsWindow> line = SceneUtils::NEW<HorizontalTipsWindow>();
    ASSERT_TRUE(line);
    // The queue and the listener are set before the line joins the stage, so nothing can play or
    // be reported without them.
    line->MessageList = {"First news", "Second news"};
    bool done = false;
    line->ReportTo(*line, [&done](const DPSelectedItemEventArgs& args) { done = args.ID == 0; });
    Global::Stage->Children().Add(line);
    Do("wait 5");
    EXPECT_EQ(line->tipsLabel->GetText(), "First news");
    // If both widths were equal, the next check could not tell pixels from interface units. With a
    // screen 1000 pixels wide the line would end at -1100.
    ASSERT_NE(Screen::Width(), UIRoot::VisibleSize().x) << "a window whose pixels are not the interface's units";
    EXPECT_EQ(line->EndPos.x, -static_cast<float>(Screen::Width()) - 100) << "the screen's width in pixels";
    Shot("message-line");
    const float x = line->tipsLabel->GetNode().GetLocalPosition().x;
    EXPECT_LT(x, line->StartPos.x);
    EXPECT_GT(x, line->EndPos.x);
    Do("wait 6");
    EXPECT_EQ(line->tipsLabel->GetText(), "Second news");
    // A message leaves the queue when it starts to run, so the queue is already empty while the
    // second one is still crossing. An empty queue therefore does not mean the line is done.
    EXPECT_TRUE(line->MessageList.empty());
    EXPECT_FALSE(done);
    Do("wait 10");
    EXPECT_TRUE(done);
    // The label stays at its end position after the report and does not jump back to the start.
    EXPECT_FLOAT_EQ(line->tipsLabel->GetNode().GetLocalPosition().x, line->EndPos.x);
}

}  // namespace
}  // namespace Tolva
