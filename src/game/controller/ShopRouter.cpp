#include "game/controller/ShopRouter.h"

namespace Tolva {

// PENDING(gfx): fill in this router.
void ShopRouter::OpenShopUIWindow(bool) {}
void ShopRouter::CloseShopUIWindow() {}
bool ShopRouter::IsShopOpen() const {
    return false;
}

}  // namespace Tolva
