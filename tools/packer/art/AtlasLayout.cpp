/*
 * Cuts transparent borders off the bitmaps, places the remaining boxes on pages and then copies
 * the pixels over. The entries, boxes, drawings and bitmaps share one index throughout; only Place
 * works in a sorted order, and it writes back through that index. Pages are painted after Place is
 * done, because their sizes grow until then.
 */
#include "tools/packer/art/AtlasLayout.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <tuple>

#include "engine/base/Faults.h"

namespace Tolva {
namespace {

constexpr int LargestPage = 4096;
constexpr int SmallestPage = 256;
// Edge pixels are repeated this far around each sprite, so that filtering never reaches a neighbour.
constexpr int Margin = 4;

// `max` is exclusive, so max - min is the size.
struct PixelBox {
    Vec2i min;
    Vec2i max;
};

// The visible pixels and a thin transparent rim, which keeps the edge of a turned sprite smooth.
PixelBox VisibleBox(const Bitmap& bitmap) {
    constexpr int Rim = 2;
    // Starts inside out, so that the first visible pixel sets both corners.
    PixelBox box{bitmap.size, {0, 0}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y) != 0) box = {glm::min(box.min, {x, y}), glm::max(box.max, {x + 1, y + 1})};
        }
    }
    // Nothing is visible. One pixel is kept, because the clamps that copy the margin need a size
    // of at least 1.
    if (box.max.x == 0) return {{0, 0}, {1, 1}};
    // With visible columns 5 to 9 in a bitmap 11 wide, the box 5 to 10 grows to 3 to 12 and is cut
    // to 3 to 11.
    return {glm::max(box.min - Rim, 0), glm::min(box.max + Rim, bitmap.size)};
}

Vec2i CellSize(const ArtFile::Entry& entry) {
    // Adds a margin on both sides and rounds up to a multiple of Margin: 10 pixels need 18 and get
    // 20, while 8 get exactly 16.
    return (entry.pixels + 3 * Margin - 1) / Margin * Margin;
}

int PageWidth(const std::vector<ArtFile::Entry>& entries) {
    int64_t area = 0;
    int widest = 0;
    for (const ArtFile::Entry& entry : entries) {
        const Vec2i cell = CellSize(entry);
        Require(std::max(cell.x, cell.y) <= LargestPage, "{}: too large for an atlas; lower its data-scale",
                entry.name);
        // Summed in 64 bits, as a few hundred of the largest cells would overflow an int.
        area += int64_t{cell.x} * cell.y;
        widest = std::max(widest, cell.x);
    }
    // Doubles until the widest cell fits and a square page would hold the total area. Cells of
    // 200000 pixels, the widest 300, go from 256 to 512, as 512 x 512 is 262144.
    int width = SmallestPage;
    while (width < LargestPage && (width < widest || int64_t{width} * width < area)) width *= 2;
    return width;
}

// Fills shelves with the tallest sprites first, each page group on pages of its own.
void Place(ArtFile& atlas, const std::vector<Drawing>& drawings) {
    std::vector<size_t> order(atlas.entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t i) {
        // The height is negated to put the tallest first. The index settles ties, so equal input
        // gives an equal atlas.
        return std::tuple(std::string_view(drawings[i].pageGroup), -atlas.entries[i].pixels.y, i);
    });

    for (auto at = order.begin(); at != order.end();) {
        const std::string& group = drawings[*at].pageGroup;
        const auto end = std::find_if(at, order.end(), [&](size_t i) { return drawings[i].pageGroup != group; });
        std::vector<ArtFile::Entry> members;
        for (auto i = at; i != end; ++i) members.push_back(atlas.entries[*i]);
        const int width = PageWidth(members);
        atlas.pages.emplace_back();
        Vec2i cursor(0, 0);
        for (; at != end; ++at) {
            ArtFile::Entry& entry = atlas.entries[*at];
            const Vec2i cell = CellSize(entry);
            // The next shelf starts at the page's height so far, below everything placed. A cell
            // at x = 0 always fits, because PageWidth is at least the widest cell.
            if (cursor.x + cell.x > width) cursor = {0, atlas.pages.back().size.y};
            // The page is full, so the group goes on with a new one of the same width limit.
            if (cursor.y + cell.y > LargestPage) {
                atlas.pages.emplace_back();
                cursor = {0, 0};
            }
            entry.page = static_cast<int>(atlas.pages.size()) - 1;
            entry.position = cursor + Margin;
            atlas.pages.back().size = glm::max(atlas.pages.back().size, cursor + cell);
            cursor.x += cell.x;
        }
    }
}

}  // namespace

ArtFile LayOutAtlas(const std::vector<Drawing>& drawings, const std::vector<Bitmap>& bitmaps) {
    ArtFile atlas;
    std::vector<PixelBox> boxes;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const Vec2i whole = bitmaps[i].size;
        // A sliced drawing is not trimmed, so its slice goes on describing the whole bitmap.
        const PixelBox box = drawings[i].slice == Vec4(0) ? VisibleBox(bitmaps[i]) : PixelBox{{0, 0}, whole};
        boxes.push_back(box);
        // `trim` holds the parts cut off left, top, right and bottom as fractions of the whole: 3
        // of 20 pixels on the left is 0.15.
        atlas.entries.push_back({.name = drawings[i].name,
                                 .pixels = box.max - box.min,
                                 .size = drawings[i].size,
                                 .trim = Vec4(box.min, whole - box.max) / Vec4(whole, whole),
                                 .slice = drawings[i].slice});
    }
    Place(atlas, drawings);

    for (int number = 0; number < std::ssize(atlas.pages); ++number) {
        Bitmap page(atlas.pages[number].size);
        for (size_t i = 0; i < drawings.size(); ++i) {
            const ArtFile::Entry& entry = atlas.entries[i];
            if (entry.page != number) continue;
            for (int y = -Margin; y < entry.pixels.y + Margin; ++y) {
                // Rows in the margin are clamped to the nearest edge row: y from -4 to -1 reads
                // row 0. Columns work likewise, which also fills the corners.
                const int fromY = boxes[i].min.y + std::clamp(y, 0, entry.pixels.y - 1);
                for (int x = -Margin; x < entry.pixels.x + Margin; ++x) {
                    const int fromX = boxes[i].min.x + std::clamp(x, 0, entry.pixels.x - 1);
                    page.At(entry.position.x + x, entry.position.y + y) = bitmaps[i].At(fromX, fromY);
                }
            }
        }
        atlas.pages[number].packed = page.Pack();
    }
    return atlas;
}

}  // namespace Tolva
