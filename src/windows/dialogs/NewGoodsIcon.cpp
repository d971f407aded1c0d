/*
 * Fills one goods cell and reports a click on it as Close, with the row it shows. ShowIcon is
 * static, so other windows can use its choice of atlas on a sprite of their own.
 */
#include "windows/dialogs/NewGoodsIcon.h"

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"

namespace Tolva {

TOLVA_COMPONENT(NewGoodsIcon);

void NewGoodsIcon::InitializeComponent() {
    OnClickBtn->SetOnClick(WhileAlive([this] { Raise(WindowEvent::Close, {.obj = GD}); }));
}

void NewGoodsIcon::ShowIcon(const Ref<Sprite>& sprite, const GoodsDataVO& goods) {
    Global::SetAtlas(sprite, goods.Type == GoodsType::HeadIcon ? "CardDetailAtlas" : goods.PreviewAtlas, goods.Icon);
}

// The row must not be null, as it is read at once. A bundle's label is still written, but hidden.
void NewGoodsIcon::InitIcon(RowPtr<GoodsDataVO> gd, int n) {
    GD = gd;
    num = n;
    ShowIcon(icon, *gd);
    count->SetActive(gd->Type != GoodsType::Bundle);
    countbg->SetActive(gd->Type != GoodsType::Bundle);
    if (gd->Type == GoodsType::Buff) {
        Global::LastTimeGoods(std::to_string(n), count);
    } else {
        count->SetNumber(n);
    }
}

}  // namespace Tolva
