// The help pages: leafing through them, and showing a set once for each key.
#include "core/Super.h"
#include "engine/storage/Preferences.h"
#include "tests/support/GameTest.h"
#include "windows/help/HelpUIWindow.h"

namespace Tolva {
namespace {

class HelpPagesTest : public GameTest {
protected:
    // The constructor runs before SetUp and the test body, so the option is in place for
    // everything that follows.
    HelpPagesTest() { options.offline = true; }
};

TEST_F(HelpPagesTest, TheArrowsLeafAndTheLastPageCloses) {
    Do("until UserLogin");
    // This set has two pages, counted from 0. The first offers only the right arrow, and the last
    // swaps it for NextBtn, which closes the window.
    Super::OpenHelpUIWindow("GetCard", 1);
    Do("wait 0.5");
    ASSERT_TRUE(FindOpen<HelpUIWindow>());
    EXPECT_FALSE(IsShown("HelpUIWindow.NextBtn"));
    EXPECT_FALSE(IsShown("HelpUIWindow.LeftBtn"));
    EXPECT_THAT(TextOf("HelpUIWindow.DesLabel"), testing::HasSubstr("partner"));

    Do("tap HelpUIWindow.RightBtn");
    EXPECT_EQ(FindOpen<HelpUIWindow>()->index, 1);
    EXPECT_TRUE(IsShown("HelpUIWindow.NextBtn")) << "the last page offers the close";
    EXPECT_FALSE(IsShown("HelpUIWindow.RightBtn"));
    Do("tap HelpUIWindow.LeftBtn");
    EXPECT_EQ(FindOpen<HelpUIWindow>()->index, 0);

    Do({"tap HelpUIWindow.RightBtn", "tap HelpUIWindow.NextBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen<HelpUIWindow>());
    // Closing the pages leaves 1 under the key, and the next request with that key then opens
    // nothing.
    EXPECT_EQ(Preferences::GetInt("GetCard"), 1);
    Super::OpenHelpUIWindow("GetCard", 1);
    Do("wait 0.3");
    EXPECT_FALSE(FindOpen<HelpUIWindow>()) << "once for each key";

    bool ended = false;
    // The same set opens again although its key is already marked, because this form takes no key.
    // The callback must fire on closing, not on opening.
    Super::OpenHelpUIWindow(1, [&] { ended = true; });
    Do({"wait 0.5", "tap HelpUIWindow.RightBtn", "tap HelpUIWindow.NextBtn", "wait 0.3"});
    EXPECT_TRUE(ended) << "the form without a key shows every time and says when it closes";
}

}  // namespace
}  // namespace Tolva
