// Sprites laid out on atlas pages: apart from each other, and each page group on pages of its own.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/Faults.h"
#include "tools/packer/art/AtlasLayout.h"

namespace Tolva {
namespace {

struct Sprite {
    std::string name;
    Vec2i pixels;
    std::string group;
};

// Makes one drawing and one filled bitmap of the same size for each sprite. The two lists are
// matched by index, so they must be filled in step.
ArtFile LayOut(const std::vector<Sprite>& sprites) {
    std::vector<Drawing> drawings;
    std::vector<Bitmap> bitmaps;
    for (const Sprite& sprite : sprites) {
        drawings.push_back(
            {.name = sprite.name, .size = Vec2(sprite.pixels), .pixels = sprite.pixels, .pageGroup = sprite.group});
        Bitmap bitmap(sprite.pixels);
        std::ranges::fill(bitmap.pixels, 0xff0000ffu);
        bitmaps.push_back(std::move(bitmap));
    }
    return LayOutAtlas(drawings, bitmaps);
}

// Edges that only touch do not count: a sprite at x 4 that is 300 wide ends at 304, and another
// may start at 304. Sprites on different pages never overlap.
bool Overlap(const ArtFile::Entry& a, const ArtFile::Entry& b) {
    return a.page == b.page && a.position.x < b.position.x + b.pixels.x && b.position.x < a.position.x + a.pixels.x &&
           a.position.y < b.position.y + b.pixels.y && b.position.y < a.position.y + a.pixels.y;
}

TEST(AtlasLayoutTest, SpritesLieApartOnTheirPagesAndGroupsKeepToTheirOwn) {
    const ArtFile atlas = LayOut({{"fox-body", {300, 500}, "fox"},
                                  {"otter-body", {320, 480}, "otter"},
                                  {"fox-face", {200, 200}, "fox"},
                                  {"otter-face", {180, 220}, "otter"},
                                  {"fox-tail", {120, 400}, "fox"}});
    ASSERT_EQ(atlas.pages.size(), 2u);
    std::map<std::string, std::set<int>> pagesOf;
    for (const ArtFile::Entry& entry : atlas.entries) {
        // Takes the group from the name, so "fox-body" counts for "fox". The names in this test
        // must therefore start with their group and a dash.
        pagesOf[entry.name.substr(0, entry.name.find('-'))].insert(entry.page);
        const ArtFile::Page& page = atlas.pages.at(static_cast<size_t>(entry.page));
        // At least 4 pixels stay free at the left edge of a page.
        EXPECT_GE(entry.position.x, 4) << entry.name;
        EXPECT_LE(entry.position.x + entry.pixels.x, page.size.x) << entry.name;
        EXPECT_LE(entry.position.y + entry.pixels.y, page.size.y) << entry.name;
        for (const ArtFile::Entry& other : atlas.entries) {
            // Compares addresses, so an entry is left out only against itself and not against an
            // equal one.
            if (&other != &entry) EXPECT_FALSE(Overlap(entry, other)) << entry.name << " and " << other.name;
        }
    }
    EXPECT_EQ(pagesOf["fox"].size(), 1u);
    EXPECT_EQ(pagesOf["otter"].size(), 1u);
    // Each set holds exactly one page by now, so comparing the first elements compares the groups'
    // pages.
    EXPECT_NE(*pagesOf["fox"].begin(), *pagesOf["otter"].begin());

    // The first three sizes from above, now without groups, fit on a single page, so the second
    // page there came from the grouping and not from lack of room.
    EXPECT_EQ(LayOut({{"a", {300, 500}, ""}, {"b", {320, 480}, ""}, {"c", {200, 200}, ""}}).pages.size(), 1u)
        << "sprites of no group share one page";
    // A sprite 5000 pixels wide is refused with a Fault instead of being cut or scaled down.
    EXPECT_THROW(LayOut({{"huge", {5000, 10}, ""}}), Fault);
}

}  // namespace
}  // namespace Tolva
