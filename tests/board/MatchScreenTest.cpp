// The screen around the board: the limit that the level's kind shows, the side menu and the ways it is put away,
// and a goal counter that is added to.
#include "board/goals/GoalTracker.h"
#include "board/goals/MatchCollectItem.h"
#include "data/levels/GMatchItemData.h"
#include "data/levels/MatchData.h"
#include "engine/widgets/Widget.h"
#include "tests/board/BoardFixture.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

// Opens real levels from header text and a board picture, drives them with the driver's commands,
// and reads the outcome from named controls, window rectangles and the goal tracker. Each test
// opens its own level, so nothing passes from one test to the next. The panel test writes its own
// headers, because the number of goals is what it varies.
constexpr std::string_view Header = "moves 10\ngoals red:30\ncolours y g b\nfill none";
constexpr int Red = 10003;

using MatchScreenTest = BoardFixture;

TEST_F(MatchScreenTest, TheLevelsKindDecidesWhichLimitIsShown) {
    struct Case {
        int type;
        bool moves, seconds;
    };
    // The last case is a bare 3 beside the named kinds, and neither label may show for it.
    for (const Case c : {Case{LevelMode::Moves, true, false}, Case{LevelMode::Time, false, true},
                         Case{LevelMode::Gold, true, false}, Case{3, false, false}}) {
        SCOPED_TRACE(c.type);
        // Only MatchType differs between cases, so a change of label can come from nothing else.
        OpenEdited(fmt::format("{}\n{}", Header, RedLineBoard), [&](Json& board) { board.Set("MatchType", c.type); });
        EXPECT_EQ(IsShown("MatchManager.StepLabel"), c.moves);
        EXPECT_EQ(IsShown("MatchManager.TimeStepLabel"), c.seconds);
    }
}

TEST_F(MatchScreenTest, TheSideMenuGoesAwayByTheGearOrATapAroundIt) {
    Open(Header, RedLineBoard);
    const auto before = Main();
    Do("tap MatchManager.MenuBtn");
    ASSERT_TRUE(IsShown("MatchManager.MenuSideObj"));
    Do("tap MatchManager.MenuBtn1");
    EXPECT_FALSE(IsShown("MatchManager.MenuSideObj")) << "the gear, tapped again";

    Do("tap MatchManager.MenuBtn");
    ASSERT_TRUE(IsShown("MatchManager.MenuSideObj"));
    Do("poke 2 2");
    EXPECT_FALSE(IsShown("MatchManager.MenuSideObj")) << "a tap on the board beside the menu";
    EXPECT_EQ(Main(), before) << "goes no further";
    // The header gives 10 moves, so one accepted swap leaves 9; a board still holding back input
    // would stay at 10.
    Do("swap 2 2 3 2");
    EXPECT_EQ(Do("board")["moves"].AsInt(), 9) << "and with the menu away, the board takes input again";
}

// Touching edges count as within: an inner right edge at 100 passes against an outer one at 100,
// and 101 fails.
bool Within(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

TEST_F(MatchScreenTest, EveryGoalCounterStandsInsideThePanel) {
    // Inside the panel's gold frame, which is this many UI units on each side.
    constexpr float Frame = 23;
    const std::vector<std::string_view> goals{"red:30", "yellow:20", "green:10", "blue:5", "10006:100"};
    // Goals are added in list order, so a count of 2 opens "goals red:30 yellow:20".
    for (size_t count = 1; count <= goals.size(); ++count) {
        SCOPED_TRACE(count);
        std::string header = "moves 10\ngoals";
        for (size_t i = 0; i < count; ++i) header += fmt::format(" {}", goals[i]);
        Open(header + "\ncolours y g r b p\nfill none", RedLineBoard);
        const Ref<Node> panel = FindControl("MatchManager.GoalPanel");
        const Rect outer = WindowRect(*panel);
        // Window rectangles are in pixels and Frame is in UI units, so it is scaled by the panel's
        // pixels per unit. A panel 400 units wide drawn 200 pixels wide gives 11.5.
        const float frame = Frame * outer.Size().x / panel->GetComponent<Widget>()->GetSize().x;
        const Rect inner{outer.min + Vec2(frame), outer.max - Vec2(frame)};
        std::vector<Rect> icons;
        for (const auto& [id, counter] : Board()->Goals().ColDict) {
            const Node* icon = counter->GetNode().Find("Icon").Get();
            const Node* number = counter->GetNode().Find("SetNumberObj/count").Get();
            ASSERT_TRUE(icon && number);
            const Rect drawn = WindowRect(*icon);
            EXPECT_TRUE(Within(inner, drawn)) << "the icon of " << id;
            EXPECT_TRUE(Within(outer, WindowRect(*number))) << "the number of " << id;
            // An icon joins the list only after this check, so each pair is compared once and no
            // icon with itself.
            for (const Rect& other : icons) EXPECT_FALSE(other.Overlaps(drawn)) << "the icon of " << id;
            icons.push_back(drawn);
        }
        // Must come before minmax, which needs at least one element.
        ASSERT_EQ(icons.size(), count);
        // Picks the outermost icons by position, so the order of ColDict does not matter. With a
        // single goal both are the same icon, and its own centre is checked.
        const auto [left, right] = std::ranges::minmax(icons, {}, [](const Rect& r) { return r.Center().x; });
        EXPECT_NEAR((left.Center().x + right.Center().x) / 2, outer.Center().x, 1) << "centred in the panel";
    }
}

TEST_F(MatchScreenTest, AddingToACounterDuringPlayLeavesItCounting) {
    struct Case {
        int added;
        std::string_view shown;
        bool done;
    };
    Open(Header, RedLineBoard);
    const Ref<MatchCollectItem> counter = Board()->Goals().ColDict.at(Red);
    const std::string sprite = Global::GetGMatchItemData(Red)->CollectSprite;
    // Both cases act on the same counter, so their order matters: 30 + 5 is 35, then 35 - 35 is 0.
    for (const Case c : {Case{5, "35", false}, Case{-35, "0", true}}) {
        SCOPED_TRACE(c.added);
        counter->SetCollectGold(Red, sprite, c.added, *Board());
        EXPECT_EQ(TextOf("MatchManager.count"), c.shown);
        EXPECT_EQ(IsShown("MatchManager.SetNumberObj"), !c.done);
        EXPECT_EQ(IsShown("MatchManager.WasBingo"), c.done);
    }
}

}  // namespace
}  // namespace Tolva
