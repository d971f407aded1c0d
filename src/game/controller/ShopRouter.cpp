/*
 * Opens the shop catalogue from the home or over a level, gives it a matching title bar, and
 * closes or redraws it for the rest of the game screen.
 */
#include "game/controller/ShopRouter.h"

#include "features/shop/ShopUIWindow.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/GameMainUI.h"

namespace Tolva {

void ShopRouter::OpenShopUIWindow(bool GetAll) {
    if (shopUIWindow.IsOpen()) return;
    // The form over a level leaves the home's view alone; the other moves it to the shop, if a
    // home exists.
    if (!GetAll) {
        if (const Ref<GameMainUI> home = Zone().gameMainUI) home->SelectShopWindow();
    }
    shopUIWindow.Open([](const DPSelectedItemEventArgs&) {},
                      [this, GetAll](ShopUIWindow& shop) {
                          shop.InitWindow(GetAll);
                          Zone().titleBar.OpenOtherTitleUI(GetAll ? OtherTitleType::MatchShop : OtherTitleType::Shop,
                                                           shop.Upper);
                      });
}

void ShopRouter::CloseShopUIWindow() {
    shopUIWindow.Close();
}

bool ShopRouter::IsShopOpen() const {
    return shopUIWindow.IsOpen();
}

void ShopRouter::RefreshWindows() {
    if (shopUIWindow.IsOpen()) shopUIWindow->RefreshPanel();
}

}  // namespace Tolva
