// What stands on the board costs draw calls by its kind, not by its number: the parts of a piece that come from other
// pictures than the pieces' own are drawn together for the whole board.
#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "tests/pieces/PieceBoard.h"
#include "tests/support/EngineTest.h"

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

// Of any channel of any pixel, in levels of 255.
int MostDifference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int one = static_cast<int>((a.pixels[i] >> shift) & 0xff);
            const int other = static_cast<int>((b.pixels[i] >> shift) & 0xff);
            most = std::max(most, std::abs(one - other));
        }
    }
    return most;
}

// The pictures that moved onto the pieces' page for that draw exactly as the shared ones that they stand in for.
class PiecePageCopiesTest : public EngineTest {
protected:
    Bitmap Drawn(std::string_view sprite) {
        const Ref<Node> node = Make(fmt::format(R"(<Sprite sprite="{}" size="180,180" color="#ffd040"/>)", sprite));
        RunFrames(1);
        Bitmap frame = Renderer::Capture();
        node->Destroy();
        RunFrames(1);
        return frame;
    }
};

TEST_F(PiecePageCopiesTest, DrawAsTheSharedPictures) {
    const std::pair<std::string_view, std::string_view> copies[] = {{"CommonAtlas/glow", "NewMatchAtlas/Halo"},
                                                                    {"CommonAtlas/star", "NewMatchAtlas/BurstStar"}};
    for (const auto& [shared, copy] : copies) {
        SCOPED_TRACE(copy);
        const Bitmap expected = Drawn(shared);
        const Bitmap drawn = Drawn(copy);
        ASSERT_EQ(drawn.size, expected.size);
        EXPECT_LE(MostDifference(drawn, expected), 1) << "a level of one channel at most, from where on its page";
        EXPECT_NE(std::ranges::count(drawn.pixels, drawn.pixels.front()), std::ssize(drawn.pixels)) << "drawn at all";
    }
}

}  // namespace
}  // namespace Tolva
