// The shape of a tile from the text of its present neighbours.
#include "board/tiles/MatchAutoTileDir.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

using enum MatchAutoTileDir;

TEST(AutoTileTest, OnlyAscendingNeighbourListsNameAShape) {
    struct Case {
        std::string_view neighbours;
        MatchAutoTileDir dir;
    };
    for (const Case& c : {Case{"1,2,3,4,5,6,7,8", AllNone}, Case{"1,2,4", SanZuoShang},
                          Case{"1,2,5", YouZhuanWanKouShang}, Case{"1,3,6,8", None}, Case{"4,5", ZhongHeng},
                          // Anything the tiler does not write is no shape, however close.
                          Case{"5,4", None}, Case{"12", None}, Case{"2,2", None}, Case{"2,", None}, Case{",2", None},
                          Case{" 2", None}, Case{"2,9", None}, Case{"0,2", None}, Case{"2;4", None}, Case{"", None}}) {
        EXPECT_EQ(GetDirEnum(c.neighbours), c.dir) << '"' << c.neighbours << '"';
    }
}

}  // namespace
}  // namespace Tolva
