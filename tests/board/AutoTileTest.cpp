// The shape of a tile from the text of its present neighbours.
#include "board/tiles/MatchAutoItem.h"
#include "board/tiles/MatchAutoTileDir.h"
#include "board/tiles/MatchAutoTileManager.h"
#include "engine/base/Strings.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

using enum MatchAutoTileDir;

TEST(AutoTileTest, OnlyAscendingNeighbourListsNameAShape) {
    struct Case {
        std::string_view neighbours;
        MatchAutoTileDir dir;
    };
    // The list "1,3,6,8" is ascending and well formed and still gives None, so None answers both
    // for neighbours that name no shape and for text that is no list at all.
    for (const Case& c : {Case{"1,2,3,4,5,6,7,8", AllNone}, Case{"1,2,4", SanZuoShang},
                          Case{"1,2,5", YouZhuanWanKouShang}, Case{"1,3,6,8", None}, Case{"4,5", ZhongHeng},
                          // Anything the tiler does not write is no shape, however close.
                          Case{"5,4", None}, Case{"12", None}, Case{"2,2", None}, Case{"2,", None}, Case{",2", None},
                          Case{" 2", None}, Case{"2,9", None}, Case{"0,2", None}, Case{"2;4", None}, Case{"", None}}) {
        // The quotes in the message make a leading blank or an empty list readable when a case
        // fails.
        EXPECT_EQ(GetDirEnum(c.neighbours), c.dir) << '"' << c.neighbours << '"';
    }
}

class AutoTileDrawTest : public EngineTest {
protected:
    MatchAutoItem& Tile(Cell cell) {
        const Ref<MatchAutoItem> tile = Make(R"(<MatchAutoItem>
            <Sprite list="SprList" sprite="BoardTileAtlas/none"/><Sprite list="SprList" sprite="BoardTileAtlas/none"/>
            <Sprite list="SprList" sprite="BoardTileAtlas/none"/><Sprite list="SprList" sprite="BoardTileAtlas/none"/>
          </MatchAutoItem>)")
                                            ->GetComponent<MatchAutoItem>();
        // Add and Remove are handed just the set and the tile, so the tile must carry its cell
        // before it is added.
        tile->point = cell;
        return *tile;
    }
};

// Joins the names in SprList order with commas, the form that GetSpriteStr gives, so a drawn tile
// compares directly with the text of a shape.
std::string Quarters(const MatchAutoItem& tile) {
    std::vector<std::string> names;
    for (const Ref<Sprite>& quarter : tile.SprList) names.push_back(quarter->GetSpriteName());
    return Join(names, ",");
}

TEST_F(AutoTileDrawTest, RemovingATileRedrawsItsNeighboursAndTheirs) {
    TileSet set;
    std::vector<MatchAutoItem*> row;
    for (int x = 0; x < 4; ++x) {
        row.push_back(&Tile({x, 0}));
        MatchAutoTileManager::Add(set, *row.back());
    }
    // Tile 3 ends the row and has a neighbour on its left alone.
    EXPECT_EQ(Quarters(*row[3]), GetSpriteStr(ZuoKaiKou));
    // The far end, whose neighbours stay as they were, is drawn again all the same: a wrong picture goes.
    for (const Ref<Sprite>& quarter : row[3]->SprList) quarter->SetSpriteName("5");
    // Taking out x = 1 splits the row: tile 0 stands alone, tile 2 keeps its right neighbour, and
    // tile 3 still has tile 2 on its left.
    MatchAutoTileManager::Remove(set, *row[1]);
    // The removed tile is blanked too, all four quarters of it.
    EXPECT_EQ(Quarters(*row[1]), "none,none,none,none");
    EXPECT_EQ(Quarters(*row[0]), GetSpriteStr(None));
    EXPECT_EQ(Quarters(*row[2]), GetSpriteStr(YouKaiKou));
    EXPECT_EQ(Quarters(*row[3]), GetSpriteStr(ZuoKaiKou));
}

}  // namespace
}  // namespace Tolva
