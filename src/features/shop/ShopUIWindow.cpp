/*
 * RefreshPanel builds the catalogue: it copies the rows of the tab, orders them and creates an
 * entry view for each from the template that its shop type selects. It runs when InitWindow opens
 * the window, when NextBtn is clicked and when an entry reports that its offer has ended.
 * ShopLists holds the copied rows and ShopItemList the entries made from them, and both are
 * emptied and refilled on each run. The first build also hooks SlideIn to the table's layout.
 */
#include "features/shop/ShopUIWindow.h"

#include <algorithm>

#include "core/ui/Pictures.h"
#include "core/widgets/SlideItems.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "features/shop/ShopItemPrefab.h"

namespace Tolva {
namespace {

constexpr int GoldPack = 1, LastKind = 7;
constexpr std::string_view Kinds[] = {"ShopGoldPrefab",     "ShopGiftPrefabOne",   "ShopGiftPrefabTwoA",
                                      "ShopGiftPrefabTwoB", "ShopGiftPrefabThree", "ShopGiftPrefabOneA",
                                      "ShopGiftPrefabTwoC"};  // By ShopType, from 1.
constexpr int SlideFrom = 800;
// Over a board the shop is a popup, in front of the board and of the out-of-moves window that sent the player here.
constexpr int OverBoardDepth = 400;

}  // namespace

TOLVA_COMPONENT(ShopUIWindow);

void ShopUIWindow::InitializeComponent() {
    NextBtn->SetOnClick(WhileAlive([this] {
        NextBtn->SetActive(false);
        isPreview = false;
        RefreshPanel();
    }));
    NextBtn->SetActive(false);
    MaskGetGoods->SetActive(false);
    Global::GetTexture2D(ShopNextBtnText, "shop_word", "Language/Texture/");
}

void ShopUIWindow::InitWindow(bool GetAll) {
    MaskObj->SetActive(GetAll);
    if (GetAll) AnchorListBottomToScreen();
    isPreview = false;
    RefreshPanel();
    if (GetAll) GetNode().SetDepth(OverBoardDepth);
}

void ShopUIWindow::AnchorListBottomToScreen() {
    const Ref<Camera> camera = Camera::ForWidgets();
    if (!camera) return;
    Node& frame = ShopList->GetNode();
    const Node& around = *frame.GetParent();
    const float screenBottom = around.InverseTransformPoint({0, camera->GetWorldRect().min.y}).y;
    // The frame's position is its centre. At y 0 with height 800 its bottom is at -400, so a
    // screen bottom at -500 gives a growth of 100. The height becomes 900 and the centre moves to
    // -50, which leaves the top at 400.
    const float grow = frame.GetLocalPosition().y - ShopList->GetHeight() / 2 - screenBottom;
    // Once stretched, the frame has no gap left to fill, so opening again does not lengthen the
    // list further.
    if (grow <= 0) return;
    // The frame and the view in it grow downwards; the entries stay where the top of the list has them.
    ShopList->SetHeight(ShopList->GetHeight() + grow);
    frame.SetLocalPosition(frame.GetLocalPosition() - Vec2(0, grow / 2));
    Panel& clip = ShopScrollView->GetPanel();
    clip.SetClipSize(clip.GetClipSize() + Vec2(0, grow));
    if (const auto box = ShopScrollView->GetComponent<Collider>()) box->SetSize(box->GetSize() + Vec2(0, grow));
    ShopListContent->SetLocalPosition(ShopListContent->GetLocalPosition() + Vec2(0, grow / 2));
}

void ShopUIWindow::RefreshPanel() {
    ShopLists.clear();
    for (const auto& row : Global::GetListShopDataVO(CatalogueTab)) ShopLists.push_back(*row);
    ui_Table->SetActive(false);
    scorllViewObj->SetActive(true);
    for (const auto& item : ShopItemList) {
        if (item) item->DestoryItem();
    }
    ShopItemList.clear();
    // Stable, so rows with equal SortId keep their table order. The two passes below keep this
    // order within each group: sorted types 1, 2, 1, 3 come out as 2, 3, 1, 1.
    std::ranges::stable_sort(ShopLists, std::less{}, &ShopDataVO::SortId);
    // Points into ShopLists, which must therefore be sorted before this and stay unchanged until
    // the loop below ends. The entries take their own copy of the row in Init.
    std::vector<const ShopDataVO*> ordered;
    for (const ShopDataVO& row : ShopLists) {
        if (row.ShopType != GoldPack) ordered.push_back(&row);
    }
    for (const ShopDataVO& row : ShopLists) {
        if (row.ShopType == GoldPack) ordered.push_back(&row);
    }
    for (const ShopDataVO* row : ordered) {
        // Guards the index into Kinds, where type 1 reads element 0 and type 7 element 6. A row of
        // another type is logged and left out, and the rest still appear.
        if (row->ShopType < GoldPack || row->ShopType > LastKind) {
            Log::Error(fmt::format("该预制体类型未制作:{}", row->ShopType));
            continue;
        }
        const Ref<Node> node =
            Templates::Instantiate(fmt::format("Prefabs/UI/Prefab/{}", Kinds[row->ShopType - 1]), ui_ScrollViewTable);
        const Ref<ShopItemPrefab> item = node->GetComponent<ShopItemPrefab>();
        Require(item, "the entry template of shop kind {} has no entry view", row->ShopType);
        item->Init(*row);
        // The rebuild destroys the very entry that reported. Its node is removed only at the end
        // of the frame, so it outlasts its own call.
        item->ReportTo(*this, [this](const DPSelectedItemEventArgs& args) {
            if (args.As<ShopItemEvent>() == ShopItemEvent::OfferEnded) RefreshPanel();
        });
        ShopItemList.push_back(item);
    }
    // Drops the handler of the first build, which would otherwise slide the entries in again at
    // later layouts.
    ui_ScrollViewTable->SetOnReposition({});
    if (ui_ScrollViewTableShopRefresh) {
        ui_ScrollViewTableShopRefresh = false;
        // Must be set before the Reposition below, whose layout is what sets it off.
        ui_ScrollViewTable->SetOnReposition(WhileAlive([this] { SlideIn(); }));
    }
    ui_ScrollViewTable->Reposition();
}

void ShopUIWindow::SlideIn() {
    for (size_t i = 0; i < ShopItemList.size(); ++i) {
        if (!ShopItemList[i]) continue;
        const auto slide = ShopItemList[i]->GetNode().GetComponent<UIMoveItem>();
        // The second value rises by 0.1 an entry, from 0.5 for the first to 1.0 for the sixth, and
        // stays there however long the list is.
        if (slide) slide->SetXShow(SlideFrom, 0.5f + 0.1f * static_cast<float>(std::min<size_t>(i, 5)));
    }
}

}  // namespace Tolva
