/*
 * Fills a tip with a goods icon and count, then starts a rise that ends by destroying the tip.
 */
#include "windows/dialogs/GetGoodTipsWindow.h"

#include <fmt/format.h>

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "data/tables/Goods.h"
#include "engine/anim/Tween.h"

namespace Tolva {
namespace {

constexpr float OddOffset = 100, Rise = 100;
constexpr float RiseSeconds = 0.6f, LaterTipSeconds = 0.1f;

}  // namespace

TOLVA_COMPONENT(GetGoodTipsWindow);

void GetGoodTipsWindow::InitGood(int index, int goodid, int n) {
    // An unknown id leaves icon and count as they were, but the tip still rises and goes.
    if (const auto goods = Global::GetGoodsDataVO(goodid)) {
        Global::SetAtlas(icon, goods->PreviewAtlas, goods->Icon);
        if (goods->Type == GoodsType::Buff) {
            Global::LastTimeGoods(std::to_string(n), count);
        } else {
            count->SetText(fmt::format("X{}", n));
        }
    }
    // Index 3 starts 100 to the right and rises for 0.9 seconds; index 0 starts at 0 and takes
    // 0.6.
    GetNode().SetLocalPosition({index % 2 == 1 ? OddOffset : 0, 0});
    Tweens().MoveLocalY(this, Rise, RiseSeconds + LaterTipSeconds * static_cast<float>(index)).OnComplete([this] {
        DestroyNode();
    });
}

}  // namespace Tolva
