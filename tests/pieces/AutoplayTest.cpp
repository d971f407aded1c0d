// Every kind of piece, played to the end by the driver's player on boards that hold it: no fault, no hang, and the
// goal reached or the moves spent.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

// Writes a small level text for each kind of piece, or group of kinds, and lets the driver play it
// through five times. Kinds() holds the table and Rows() draws its grids; the test puts shared
// settings in front of an entry's goals and layers and opens the result. The test parameter is
// only an index into the table, so the trace adds the readable name to a failure.
struct Kind {
    std::string_view name;
    std::string_view goals;
    std::string layers;  // What follows the settings.
};

constexpr std::string_view Free = "  . . . . . . . .\n";

// Marked rows come first, from the top, and free rows make up the rest: two marked rows and a
// total of 8 give six free ones. Every row ends in a newline, so a caller can append "over",
// "under" or "path" straight after.
std::string Rows(std::initializer_list<std::string_view> marked, int total = 8) {
    std::string text;
    for (const std::string_view row : marked) text += fmt::format("  {}\n", row);
    for (int i = static_cast<int>(marked.size()); i < total; ++i) text += Free;
    return text;
}

const std::vector<Kind>& Kinds() {
    // Built on the first call and kept for the whole run, so references to entries stay valid. The
    // names and goals are views of literals, while the layers are put together here and so need a
    // string of their own.
    static const std::vector<Kind> kinds = [] {
        const std::string blockers = Rows({". . . . . . . .", ". B . . . . X .", ". . . V . . . .", ". . . . . P . .",
                                           ". K . . . . . .", ". . . . G . . ."});
        // W is the piece and each + another cell it covers. Each entry that uses this grid binds W
        // to its own piece in its legend.
        const std::string twoByTwo = Rows({". . . . . . . .", ". . . . . . . .", ". . . W + . . .", ". . . + + . . ."});
        std::vector<Kind> list{
            {"layered blockers", "stone-bear:1 chained-crate:1 vase:1 pine-cone:1 small-dog:1 gold:1",
             "legend B=stone-bear X=chained-crate V=vase P=pine-cone K=small-dog G=gold\nboard\n" + blockers},
            {"a tortoise", "tortoise-shell:1",
             "legend T=tortoise\nboard\n" + Rows({". . . . . . . .", ". . . T . . . ."})},
            {"grass under the pieces", "grass:6",
             "legend w=grass\nboard\n" + Rows({}) + "under\n" +
                 Rows({". . . . . . . .", ". w w w . . . .", ". . . w w w . ."})},
            {"ice, nets and honey", "ice:3 net:2 honey:3",
             "legend i=ice n=net h=honey\nboard\n" + Rows({}) + "over\n" +
                 Rows({". . . . . . . .", ". i . n . h h .", ". i . n . h . .", ". i . . . . . ."})},
            {"a curtain", "red-curtain-2x2:1", "legend W=red-curtain-2x2\nboard\n" + Rows({}) + "over\n" + twoByTwo},
            {"a gem card", "gem-card:1", "legend W=gem-card\nboard\n" + twoByTwo},
            {"a grass rabbit", "grass-rabbit:1", "legend W=grass-rabbit\nboard\n" + twoByTwo},
            {"a big dog", "big-dog:1", "legend W=big-dog\nboard\n" + twoByTwo},
            {"a slot machine", "slot-machine:1", "legend W=slot-machine\nboard\n" + twoByTwo},
            {"hedges", "dogs-hedge:1 hedge:1",
             "legend D=dogs-hedge E=hedge\nboard\n" + Rows({". . . . . . . .", ". D + . . E + .", ". + + . . + + ."})},
            {"a chess duck", "chess-duck:1",
             "legend W=chess-duck\nboard\n" +
                 Rows({". . . . . . . .", ". . W + + . . .", ". . + + + . . .", ". . + + + . . ."})},
            {"a strip and a magnet", "bunting-strip:1 magnet:1",
             "board\n" + Rows({}) + "path bunting-strip 1,2-5,2\npath magnet 1,5-5,5\n"},
            {"an open belt", "conveyor-belt:1", "board\n" + Rows({}) + "path conveyor-belt 1,4-1,7-6,7-6,4\n"},
            {"collectables", "bird:2 owl:1 hen:2 flower-pot:1 red-box:1",
             "legend Q=bird O=owl H=hen F=flower-pot X=red-box\nboard\n" +
                 Rows({". . Q . . . Q .", ". . . . . . . .", ". H . . . . X .", ". . . . . . . .", ". . . F . . . .",
                       ". O . . . . . ."})},
            {"bombs", "yellow:10",
             "legend A=plane R=row-rocket C=column-rocket T=tnt\nboard\n" +
                 Rows({". . . . . . . .", ". A . . . . R .", ". . . . . . . .", ". . . L . . . .", ". . . . . . . .",
                       ". C . . . . T ."})},
        };
        return list;
    }();
    return kinds;
}

// WithParamInterface adds only the parameter, as PieceBoard already brings the gtest base class.
class AutoplayTest : public PieceBoard, public testing::WithParamInterface<size_t> {};

TEST_P(AutoplayTest, FinishesTheBoard) {
    const Kind& kind = Kinds().at(GetParam());
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(fmt::format("{}, round {}", kind.name, round));
        Open(fmt::format("moves 40\ngoals {}\ncolours yellow green blue red orange\n{}", kind.goals, kind.layers));
        const Json result = Do("autoplay");
        // A loss passes as well as a win; only a board still in play fails.
        EXPECT_NE(result["result"].Text(), "playing");
    }
}

// Range leaves out its end, so 15 entries run as Kind0 to Kind14. The index is used because gtest
// allows no spaces in test names.
INSTANTIATE_TEST_SUITE_P(EveryKind, AutoplayTest, testing::Range<size_t>(0, Kinds().size()),
                         [](const testing::TestParamInfo<size_t>& info) { return fmt::format("Kind{}", info.param); });

}  // namespace
}  // namespace Tolva
