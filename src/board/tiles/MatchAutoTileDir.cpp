/*
 * Turns the list of a tile's present neighbours into a shape, and a shape into the names of its
 * quarter sprites. GetDirEnum parses the text into a set, drops the corners that do not count and
 * searches Shapes for an equal set; GetSpriteStr searches the same table by shape. Neither keeps
 * any state.
 */
#include "board/tiles/MatchAutoTileDir.h"

#include <algorithm>
#include <bitset>
#include <optional>

#include "engine/base/Strings.h"

namespace Tolva {
namespace {

using enum MatchAutoTileDir;

struct TileShape {
    MatchAutoTileDir dir;
    std::string_view neighbours;
    std::string_view sprites;
};

// A row's neighbours must be in ascending order, since they go through Parse as well and a row
// that fails there can never match. They must also hold no corner without both its sides, because
// GetDirEnum removes such corners before it compares.
constexpr TileShape Shapes[] = {
    {None, "", "1,2,3,4"},
    {ShangKaiKou, "2", "17,20,21,24"},
    {ZuoKaiKou, "4", "11,12,23,24"},
    {XiaKaiKou, "7", "9,12,13,16"},
    {YouKaiKou, "5", "9,10,21,22"},
    {ZhongHeng, "4,5", "10,11,22,23"},
    {ZhongShu, "2,7", "17,20,13,16"},
    {ZuoZhuanWanKouShang, "2,4", "5,20,23,24"},
    {YouZhuanWanKouShang, "2,5", "17,6,21,22"},
    {ZuoZhuanWanKouXia, "4,7", "11,12,7,16"},
    {YouZhuanWanKouXia, "5,7", "9,10,13,8"},
    {SanKaiKouShang, "2,4,5", "5,6,22,23"},
    {SanKaiKouXia, "4,5,7", "10,11,7,8"},
    {SanKaiKouZuo, "2,4,7", "5,20,7,16"},
    {SanKaiKouYou, "2,5,7", "17,6,13,8"},
    {SanZuoShang, "1,2,4", "19,20,23,24"},
    {SanYouShang, "2,3,5", "17,18,21,22"},
    {SanZuoXia, "4,6,7", "11,12,15,16"},
    {SanYouXia, "5,7,8", "9,10,13,14"},
    {ZuoShangWan, "2,3,4,5", "5,19,22,23"},
    {YouShangWan, "1,2,4,5", "18,6,22,23"},
    {ZuoXiaWan, "4,5,7,8", "10,11,7,15"},
    {YouXiaWan, "4,5,6,7", "10,11,14,8"},
    {QuanKaiShang, "1,2,3,4,5", "19,18,23,22"},
    {QuanKaiXia, "4,5,6,7,8", "11,10,15,14"},
    {QuanKaiZuo, "1,2,4,6,7", "19,20,15,16"},
    {QuanKaiYou, "2,3,5,7,8", "17,18,13,14"},
    {SanJiaoZuoXia, "2,4,5,6,7", "5,6,14,8"},
    {SanJiaoYouXia, "2,4,5,7,8", "5,6,7,15"},
    {SanJiaoZuoShang, "1,2,4,5,7", "18,6,7,8"},
    {SanJiaoYouShang, "2,3,4,5,7", "5,19,7,8"},
    {SanJiaoZuoXiaYouShang, "1,2,4,5,7,8", "14,6,7,19"},
    {SanJiaoZuoShangYouXia, "2,3,4,5,6,7", "5,15,18,8"},
    {YouShangWanXiaKai, "2,5,7,8", "17,6,13,18"},
    {YouXiaWanShangKai, "2,3,5,7", "17,14,13,8"},
    {ZuoShangWanXiaKai, "2,4,6,7", "5,20,19,16"},
    {ZuoXiaWanShangKai, "1,2,4,7", "15,20,7,16"},
    {ShangZuoYouJiao, "2,4,5,6,7,8", "5,6,14,15"},
    {XiaZuoYouJiao, "1,2,3,4,5,7", "18,19,7,8"},
    {YouXiaJiao, "1,2,3,4,5,6,7", "19,18,15,8"},
    {YouShangJiao, "1,2,4,5,6,7,8", "19,6,15,14"},
    {ZuoXiaJiao, "1,2,3,4,5,7,8", "19,18,7,14"},
    {ZuoShangJiao, "2,3,4,5,6,7,8", "5,18,15,14"},
    {ZuoShangXiaJiao, "2,3,4,5,7,8", "5,14,7,18"},
    {YouShangXiaJiao, "1,2,4,5,6,7", "15,6,19,8"},
    {SiWan, "2,4,5,7", "5,6,7,8"},
    {AllNone, "1,2,3,4,5,6,7,8", "19,18,15,14"},
};

// A corner's number and the two sides that it touches; corner 1, the upper left, lies between 2
// above and 4 on the left.
struct Corner {
    int number;
    int firstSide;
    int secondSide;
};

constexpr Corner Corners[] = {{1, 2, 4}, {3, 2, 5}, {6, 4, 7}, {8, 5, 7}};

using NeighbourSet = std::bitset<9>;

// Only a text as the tiler writes it names a set: the numbers in ascending order, joined by ",".
std::optional<NeighbourSet> Parse(std::string_view neighbours) {
    NeighbourSet present;
    // No neighbours is a valid, empty set, unlike a text that cannot be read.
    if (neighbours.empty()) return present;
    int last = 0;
    for (const std::string& part : Split(neighbours, ',')) {
        // A part that is not one character long becomes 0, which the next check refuses.
        const int number = part.size() == 1 ? part[0] - '0' : 0;
        // Demanding a rise over the last number rules out duplicates as well as disorder: "2,4,5"
        // passes, "4,2" and "2,2" do not.
        if (number <= last || number > 8) return std::nullopt;
        present.set(number);
        last = number;
    }
    return present;
}

}  // namespace

MatchAutoTileDir GetDirEnum(std::string_view neighbours) {
    std::optional<NeighbourSet> parsed = Parse(neighbours);
    // None has a row of its own in Shapes, so an unreadable text is drawn like a tile without
    // neighbours.
    if (!parsed) return None;
    NeighbourSet& present = *parsed;
    for (const Corner& corner : Corners) {
        // For "1,2,5" side 4 is missing, so corner 1 is dropped; the rest, "2,5", gives
        // YouZhuanWanKouShang with the sprites "17,6,21,22".
        if (!present[corner.firstSide] || !present[corner.secondSide]) present.reset(corner.number);
    }
    const auto shape =
        std::ranges::find_if(Shapes, [&](const TileShape& row) { return Parse(row.neighbours) == present; });
    return shape == std::end(Shapes) ? None : shape->dir;
}

std::string_view GetSpriteStr(MatchAutoTileDir dir) {
    const auto shape = std::ranges::find(Shapes, dir, &TileShape::dir);
    // A value without a row gives an empty text. The views otherwise point into the constant table
    // and stay valid.
    return shape == std::end(Shapes) ? std::string_view() : shape->sprites;
}

}  // namespace Tolva
