// The five guided levels, played on the real board through the tutorial overlay: each guided move makes the shape
// it teaches, nothing else on the board moves in between, and the level can then be won.
#include "board/play/TutorialScript.h"
#include "game/controller/TutorialRouter.h"
#include "tests/game/RoadTest.h"
#include "windows/tutorial/MatchMaskIcon.h"
#include "windows/tutorial/SystemHelpPart.h"

namespace Tolva {
namespace {

struct GuidedLevel {
    int level;
    std::vector<std::string> steps;  // Driver commands, one for each step of the tutorial.
};

class TutorialLevelsTest : public RoadTest, public testing::WithParamInterface<GuidedLevel> {
protected:
    void Play(const GuidedLevel& guided);
    bool Masked() {
        const Ref<SystemHelpPart> overlay = Zone().tutorial.systemHelpPart;
        return overlay && overlay->CanMatMask;
    }
};

TEST_P(TutorialLevelsTest, TheGuidedMovesWorkAndTheLevelCanBeWon) {
    Play(GetParam());
}

void TutorialLevelsTest::Play(const GuidedLevel& guided) {
    Home(guided.level);
    const char* play = guided.level == 1 ? "tap NewGameMainUI.PlayBtn" : "tap GameMainUI.GameBtn";
    Do({play, "until EnterMatchWindow 5"});
    EXPECT_FALSE(IsShown("EnterMatchWindow.BoosterSlot[0]/SelectPropBtn/UnLuckObj")) << "start boosters are locked";
    Do({"tap EnterMatchWindow.PlayBtn", "settle"});
    for (size_t step = 0; step < guided.steps.size(); ++step) {
        ASSERT_TRUE(Masked()) << "step " << step << " shows its mask";
        Do(guided.steps[step]);
    }
    EXPECT_FALSE(Masked()) << "the last guided move ends the tutorial";
    EXPECT_EQ(Do("autoplay")["result"].ToString(), R"("won")");
    Do("until MatchGameClear 20");
    EXPECT_EQ(Player().CurNumber, guided.level + 1);
}

INSTANTIATE_TEST_SUITE_P(Road, TutorialLevelsTest,
                         testing::Values(GuidedLevel{1, {"swap 4 3 4 4"}}, GuidedLevel{2, {"swap 4 3 4 4", "poke 4 4"}},
                                         GuidedLevel{3, {"swap 4 3 3 3", "poke 3 4"}},
                                         GuidedLevel{4, {"swap 6 5 5 5", "poke 5 5"}},
                                         // The second step's swipe is the first one's again, as its hand shows.
                                         GuidedLevel{5, {"swap 4 3 4 4", "swap 4 3 4 4"}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(TutorialLevelsTest, TheFifthLevelsFirstMoveMakesALightBall) {
    Home(5);
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "settle",
        "swap 4 3 4 4"});
    constexpr int LightBall = 20004;
    EXPECT_EQ(Do("board")["main"].Items().at(4).Items().at(4).AsInt(), LightBall);
    EXPECT_TRUE(Masked()) << "the second step waits";
}

// The overlay's relay on the third level's first step, whose guided moves are (3,3) right and (4,3) left: a drag-over
// goes through when nothing is remembered, or when it is the cell that the remembered move asks for; a press is
// passed on and forgets nothing; a tap goes through only for a tap move.
TEST_F(TutorialLevelsTest, TheOverlayPassesOnOnlyTheDragsOfTheGuidedMove) {
    Home(3);
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "settle"});
    ASSERT_TRUE(Masked());
    SystemHelpPart& overlay = *Zone().tutorial.systemHelpPart;
    std::vector<std::string> passed;
    overlay.DPSelectedItem = [&](Ref<Object>, const DPSelectedItemEventArgs& args) {
        const auto& move = std::any_cast<const ControlMatchItem&>(args.obj);
        passed.push_back(fmt::format("{}{},{}", "?PDC"[args.ID], move.X, move.Y));
    };
    const auto relay = [&](char touch, int x) {
        for (const Ref<MatchMaskIcon>& icon : overlay.GetNode().GetComponentsInChildren<MatchMaskIcon>()) {
            if (icon->item.X != x || icon->item.Y != 3 || icon->GetNode().IsBeingDestroyed()) continue;
            if (touch == 'P') icon->OnPress(true);
            if (touch == 'D') icon->OnDragOver();
            if (touch == 'C') icon->OnClick();
        }
    };
    const struct {
        std::string touches;  // P press, D drag-over, C tap, each on (x, 3) with x the digit after it.
        std::vector<std::string> passed;
    } cases[] = {
        {"D3 D4", {"D3,3", "D4,3"}},
        {"D4 D3", {"D4,3", "D3,3"}},
        {"D3 D3 D3", {"D3,3", "D3,3"}},  // Not the asked-for cell: dropped, and the next starts afresh.
        {"D3 P3 D3 D4", {"D3,3", "P3,3", "D4,3"}},
        {"P3 C3", {"P3,3"}},
    };
    const NewConrolData step = TutorialScript::StepsOf(3).at(0);
    for (const auto& [touches, expected] : cases) {
        // A fresh mask of the same step remembers nothing.
        Zone().tutorial.SetMatchMask({.IDType = step.DesId, .obj = step.xy, .obj1 = step.lists});
        passed.clear();
        for (size_t i = 0; i + 1 < touches.size(); i += 3) relay(touches[i], touches[i + 1] - '0');
        EXPECT_EQ(passed, expected) << touches;
    }
}

TEST_F(TutorialLevelsTest, OnlyTheGuidedMoveGoesThrough) {
    Home(2);
    Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5", "tap EnterMatchWindow.PlayBtn", "settle"});
    const std::string before = Do("board")["main"].ToString();
    Do("swap 0 0 1 0");
    EXPECT_EQ(Do("board")["main"].ToString(), before) << "a move outside the guided cells is kept from the board";
    EXPECT_TRUE(Masked());
    Do("swap 4 3 4 4");
    EXPECT_NE(Do("board")["main"].ToString(), before);
}

}  // namespace
}  // namespace Tolva
