// The 47 shapes that a tile of a connected area can take, and the quarter sprites of each.
#pragma once

#include <string_view>

namespace Tolva {

enum class MatchAutoTileDir {
    None = 0,
    ShangKaiKou = 1,
    ZuoKaiKou = 2,
    XiaKaiKou = 3,
    YouKaiKou = 4,
    ZhongHeng = 5,
    ZhongShu = 6,
    ZuoZhuanWanKouShang = 7,
    YouZhuanWanKouShang = 8,
    ZuoZhuanWanKouXia = 9,
    YouZhuanWanKouXia = 10,
    SanKaiKouShang = 11,
    SanKaiKouXia = 12,
    SanKaiKouZuo = 13,
    SanKaiKouYou = 14,
    SanZuoShang = 15,
    SanYouShang = 16,
    SanZuoXia = 17,
    SanYouXia = 18,
    ZuoShangWan = 19,
    YouShangWan = 20,
    ZuoXiaWan = 21,
    YouXiaWan = 22,
    QuanKaiShang = 23,
    QuanKaiXia = 24,
    QuanKaiZuo = 25,
    QuanKaiYou = 26,
    SanJiaoZuoXia = 27,
    SanJiaoYouXia = 28,
    SanJiaoZuoShang = 29,
    SanJiaoYouShang = 30,
    SanJiaoZuoXiaYouShang = 31,
    SanJiaoZuoShangYouXia = 32,
    YouShangWanXiaKai = 33,
    YouXiaWanShangKai = 34,
    ZuoShangWanXiaKai = 35,
    ZuoXiaWanShangKai = 36,
    ShangZuoYouJiao = 37,
    XiaZuoYouJiao = 38,
    YouXiaJiao = 39,
    YouShangJiao = 40,
    ZuoXiaJiao = 41,
    ZuoShangJiao = 42,
    ZuoShangXiaJiao = 43,
    YouShangXiaJiao = 44,
    SiWan = 45,
    AllNone = 50,
};

// The shape for the present neighbours, as in "2,4,5". They are numbered row by row from the upper left:
//   1 2 3
//   4 . 5
//   6 7 8
// A corner counts only between two present sides. A text that does not list them in ascending order is no shape.
MatchAutoTileDir GetDirEnum(std::string_view neighbours);

// The sprite names of the upper-left, upper-right, lower-left and lower-right quarter, as in "9,10,13,8".
std::string_view GetSpriteStr(MatchAutoTileDir dir);

}  // namespace Tolva
