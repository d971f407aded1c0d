// What stands on the board costs draw calls by its kind, not by its number: the parts of a piece that come from other
// pictures than the pieces' own are drawn together for the whole board.
#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "tests/pieces/PieceBoard.h"

namespace Tolva {
namespace {

class DrawCallsTest : public PieceBoard {
protected:
    // A 7 x 7 board of plain pieces with `item` in the first `count` cells of the layer, read row by row.
    int DrawCallsWith(std::string_view layer, std::string_view item, int count) {
        std::string marked, plain;
        for (int y = 0, n = 0; y < 7; ++y) {
            marked += " ";
            for (int x = 0; x < 7; ++x, ++n) marked += fmt::format(" {}", n < count ? item : ".");
            marked += "\n";
            plain += "  . . . . . . .\n";
        }
        Open(fmt::format("moves 20\ngoals red:99\ncolours yellow green blue red\nlegend h=honey\nboard\n{}over\n{}",
                         layer == "main" ? marked : plain, layer == "over" ? marked : plain));
        Do("wait 1");
        Renderer::DrawFrame();
        return Renderer::DrawCalls();
    }
};

TEST_F(DrawCallsTest, ManyPiecesOfAKindCostNoMoreCallsThanOne) {
    struct Case {
        std::string_view name, layer, item;
    };
    const Case cases[] = {
        {"honey, with its pool, comb and rim", "over", "h"},
        {"light balls, with their halos", "main", "L"},
        {"TNTs, with their halos", "main", "T"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int one = DrawCallsWith(test.layer, test.item, 1);
        EXPECT_EQ(DrawCallsWith(test.layer, test.item, 12), one);
    }
}

}  // namespace
}  // namespace Tolva
