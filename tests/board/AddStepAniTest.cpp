// The "+n" over the move counter: shows the number, plays, and at its clip's end runs its action and hides.
#include "board/screen/AddStepAni.h"
#include "tests/board/BoardFixture.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

class AddStepAniTest : public BoardFixture {};

TEST_F(AddStepAniTest, ShowsTheMovesAddedThenRunsItsActionAndHides) {
    Open("moves 10\ngoals red:30\ncolours y g b\nfill none", RedLineBoard);
    const Ref<AddStepAni> widget = FindControl("MatchManager.AddStepObj")->GetComponent<AddStepAni>();
    int actions = 0;
    widget->action = [&] { ++actions; };
    widget->SetStep(5);
    EXPECT_EQ(TextOf("MatchManager.AddStepObj/StepLabel"), "+5");
    EXPECT_TRUE(IsShown("MatchManager.AddStepObj"));
    Do("wait 0.5");
    EXPECT_EQ(actions, 0);
    Do("wait 0.7");
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(IsShown("MatchManager.AddStepObj"));
}

}  // namespace
}  // namespace Tolva
