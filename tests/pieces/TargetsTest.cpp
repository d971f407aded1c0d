// Where planes go: a piece of an open goal, or the most worthwhile piece of a row.
#include <set>

#include "board/ItemIds.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/TargetFinder.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

constexpr int StoneCat = 11104;
// Each pick is a fresh draw, so this many leave no real chance of missing one that can happen.
constexpr int Draws = 40;

class TargetsTest : public PieceBoard {};

TEST_F(TargetsTest, AnOwlWithNothingUnderItAndNoSpawnColourEndsTheSearch) {
    Open(R"(moves 10
goals owl:1 stone-cat:14
colours yellow green
spawners none
legend C=stone-cat O=owl
board
  C C C C C
  C C C C C
  C C O C C
)");
    int none = 0, cats = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        const MatchItem* target = Match().Finder().GetFirstClearItem();
        if (!target) {
            ++none;
        } else if (target->MatchID == StoneCat) {
            ++cats;
        }
    }
    EXPECT_GT(none, 0) << "drawing the owl first leaves the plane without a target";
    EXPECT_EQ(none + cats, Draws);
}

TEST_F(TargetsTest, ACoverInTheBestRowIsATargetWhenThePieceUnderItServesAGoal) {
    // Curtains take no blasts, so only the cat makes row 3 the best; the curtain's cells in it are targets too.
    Open(R"(moves 10
goals 15001:1 stone-cat:1
colours yellow green
legend W=red-curtain-2x2 C=stone-cat
board
  g y g y g
  y g y g y
  r b g y r
  g y r C g
  y g y g y
over
  . . . . .
  . . . . .
  . . . . .
  W + . . .
  + + . . .
)");
    std::set<const MatchItem*> targets;
    for (int draw = 0; draw < Draws; ++draw) targets.insert(Match().Finder().GetHorClearItem());
    EXPECT_EQ(targets, (std::set<const MatchItem*>{Main({3, 3}), Top({0, 3}), Top({1, 3})}));
}

TEST_F(TargetsTest, OnlyALandingLeavesOutAPieceThatIsLeaving) {
    // The start boosters are placed on a steady board, where nothing is leaving; a flying piece lands during play.
    Open(R"(moves 10
goals stone-cat:5
colours yellow green
spawners none
legend C=stone-cat P=plane
board
  C y C
  C g P
)");
    TargetFinder finder = Match().Finder();
    MatchItem* yellow = Main({1, 0});
    MatchItem* green = Main({1, 1});
    struct Case {
        MatchState state;
        bool landsThere;
    };
    for (const Case c : {Case{MatchState::ClearingState, false}, Case{MatchState::CanClearState, false},
                         Case{MatchState::ClearBombState, false}, Case{MatchState::SyntheticState, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        yellow->SetStableState(c.state);
        EXPECT_EQ(finder.FindBaseMatchItem(), 2);
        EXPECT_EQ(finder.FindBaseMatchItem({green}), yellow);
        EXPECT_EQ(finder.FindBaseMatchItem({green}, ItemId::FirstColor), c.landsThere ? yellow : nullptr);
    }
    yellow->SetStableState(MatchState::NONE);
    yellow->WasFind = true;
    EXPECT_EQ(finder.FindBaseMatchItem(), 1) << "a piece chosen already is no place for a booster";
    EXPECT_EQ(finder.FindBaseMatchItem({green}), nullptr);
}

}  // namespace
}  // namespace Tolva
