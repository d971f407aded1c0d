// The shop catalogue.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class ShopUIWindow;

class ShopRouter final : public Router {
public:
    using Router::Router;

    // `GetAll` is the form that opens over a level.
    void OpenShopUIWindow(bool GetAll);
    void CloseShopUIWindow();
    bool IsShopOpen() const;

    void RefreshWindows() override;

    // The catalogue raises nothing of its own: its bar closes it.
    WindowSlot<ShopUIWindow> shopUIWindow{*this};
};

}  // namespace Tolva
