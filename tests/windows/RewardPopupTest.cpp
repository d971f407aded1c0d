// The reward popup: one cell per goods with its summed count, spaced by the cells it draws.
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/Grid.h"
#include "game/controller/Prompts.h"
#include "tests/game/RoadTest.h"
#include "windows/dialogs/GetGoodsWindow.h"

namespace Tolva {
namespace {

using RewardPopupTest = RoadTest;

TEST_F(RewardPopupTest, CellsAreSpacedByWhatIsDrawnAndOnlyEmptyPairsPassUnreported) {
    Home(12);
    struct Case {
        std::string_view reward;
        int cells;
        float spacing;
        std::string_view reported;  // Part of the error line, or empty for none.
    };
    // Two cells are spaced by 250, one or three by 200. In the first case gold comes twice, 100
    // and 50, and shares one cell, which leaves two. An empty pair is skipped silently, while x7,1
    // is reported and reading goes on to the hammer, unlike ToGetCardWindow, which stops there. An
    // unreadable count drops its pair as well, leaving one cell.
    const Case cases[] = {
        {"0,100,900004,2,0,50", 2, 250, ""},     {"0,100,,,900004,2", 2, 250, ""},
        {"0,100,x7,1,900004,2", 2, 250, "x7,1"}, {"0,100,900004,many", 1, 200, "900004,many"},
        {"0,100,900004,2,900005,1", 3, 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        std::vector<std::string> errors;
        const int listener = Log::AddListener([&errors](std::string_view line, LogKind kind) {
            if (kind == LogKind::Error) errors.emplace_back(line);
        });
        Zone().prompts.OpenGetGoodsWindow(c.reward, false, true);
        Do("wait 0.3");
        // Removed before the assertion below, which could leave the test and keep a listener that
        // refers to a vector already destroyed.
        Log::RemoveListener(listener);
        const Ref<GetGoodsWindow> popup = FindOpen<GetGoodsWindow>();
        ASSERT_TRUE(popup);
        // Cells count from 0, so showing the last expected one and hiding the one after it pins
        // the number: for two cells, index 1 shows and index 2 does not.
        EXPECT_TRUE(IsShown(fmt::format("GetGoodsWindow.GoodsCell[{}]", c.cells - 1)));
        EXPECT_FALSE(IsShown(fmt::format("GetGoodsWindow.GoodsCell[{}]", c.cells)));
        EXPECT_EQ(FindControl("GetGoodsWindow.uiGrid")->GetComponent<Grid>()->cellSize.x, c.spacing);
        if (c.reported.empty()) {
            // Only errors with this text are ruled out, so an unrelated error line does not fail
            // the case.
            EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("未知"))));
        } else {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(c.reported)));
        }
        Do({"tap GetGoodsWindow.CloseBtn", "wait 0.3"});
    }

    // An id that the goods table lacks is reported by its lookup, with a box that stays, and leaves no gap.
    Zone().prompts.OpenGetGoodsWindow("0,100,123456,1,900004,2", false, true);
    Do("wait 0.3");
    EXPECT_TRUE(FindOpen("SuperBoxMessageWindow"));
    // Of three pairs only two can be drawn, so the hidden third cell and the two-cell spacing of
    // 250 together show that the unknown id was left out of the count.
    EXPECT_FALSE(IsShown("GetGoodsWindow.GoodsCell[2]"));
    EXPECT_EQ(FindControl("GetGoodsWindow.uiGrid")->GetComponent<Grid>()->cellSize.x, 250);
}

TEST_F(RewardPopupTest, AHeadIconShowsFromTheCardDetailAtlas) {
    Home(12);
    Zone().prompts.OpenGetGoodsWindow("810002,1,0,20", false, true);
    Do("wait 0.3");
    const Ref<Sprite> head = FindControl("GetGoodsWindow.GoodsCell[0]/icon")->GetComponent<Sprite>();
    EXPECT_EQ(head->GetAtlas()->GetName(), "CardDetailAtlas");
    EXPECT_EQ(head->GetSpriteName(), "head_nilo");
    // The sprite name alone would match even if the atlas had no such picture, so the atlas is
    // asked too.
    EXPECT_TRUE(head->GetAtlas()->Has("head_nilo")) << "drawn, not a blank cell";
    Shot("reward-head-icon");
}

}  // namespace
}  // namespace Tolva
