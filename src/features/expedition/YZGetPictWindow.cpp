/*
 * Shows the rewards of an expedition one after another and then counts the gold up. InitWindow
 * fills in the contents, collects the parts to show in parts_ and shrinks them to nothing. PopIn
 * then grows one part and calls itself for the next when that tween completes, so parts_ must not
 * change while the chain runs.
 */
#include "features/expedition/YZGetPictWindow.h"

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "data/tables/ExpeditionTables.h"
#include "data/tables/Goods.h"
#include "engine/anim/Tween.h"

namespace Tolva {
namespace {

constexpr int TitleText = 6367;
constexpr float PopSeconds = 0.3f;
constexpr float CountSeconds = 0.6f;

}  // namespace

TOLVA_COMPONENT(YZGetPictWindow);

void YZGetPictWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, WindowEvent::Close);
}

void YZGetPictWindow::InitWindow(int pictid, int addhgd, int goodid, int addgold, int mapid) {
    if (const auto map = Global::GetYZMapData(mapid)) {
        Global::GetTexture2D1(TitleTexture, map->MapTitleIcon, "Language/Texture/");
    }
    Global::GetLanguagesStr(TitleLabel, TitleText);
    PictObj->SetActive(pictid != 0);
    FavourLabel->SetText("+" + std::to_string(addhgd));
    if (const auto goods = Global::GetGoodsDataVO(goodid)) GoodsSprite->SetSpriteName(goods->Icon);
    GoldLabel->SetText("0");
    gold_ = addgold;
    parts_.clear();
    // The photo goes first and only when there is one, so parts_ holds four entries with a photo
    // and three without.
    if (pictid != 0) parts_.push_back(NodeRef(PictObj.Get()));
    for (const Ref<Node> part : {NodeRef(FavourObj.Get()), NodeRef(GoodsObj.Get()), NodeRef(GoldObj.Get())}) {
        parts_.push_back(part);
    }
    for (const Ref<Node>& part : parts_) {
        // Scale zero keeps a part unseen although it is active, until its turn in PopIn.
        part->SetLocalScale({0, 0});
        part->SetActive(true);
    }
    RewardGrid->Reposition();
    PopIn(0);
}

void YZGetPictWindow::PopIn(size_t part) {
    // Past the last part the gold runs from 0 to gold_. Without a photo that is PopIn(3), after
    // three pops of 0.3 seconds each.
    if (part >= parts_.size()) {
        // The callback holds the label rather than the window, and checks it on each step in case
        // it has gone.
        Tweens().Value(0, static_cast<float>(gold_), CountSeconds, [label = GoldLabel.Get()](float value) {
            if (label) label->SetNumber(static_cast<int>(value));
        });
        return;
    }
    Tweens().Scale(*parts_[part], {1, 1}, PopSeconds).SetEase(Ease::InSine).OnComplete(WhileAlive([this, part] {
        PopIn(part + 1);
    }));
}

}  // namespace Tolva
