// The gold prompts: a stamina refill, and a few of one goods at its shop price.
#pragma once

#include <string>

#include "game/controller/WindowSlot.h"

namespace Tolva {

class ToBuyTiLiWindow;
class TobuyGoodWindow;

class BuyRouter final : public Router {
public:
    using Router::Router;

    void OpenToBuyTiLiWindow();
    void OpenTobuyGoodWindow(int shopid, int number);
    // Three of a booster, when a shop row sells it.
    void OfferBooster(int goodsId);

    bool IsStaminaWindowOpen() const;
    void ShowStaminaCountdown(const std::string& text);
    void RefreshWindows() override;

private:
    void BuyStamina();
    void BuyGoods(int goodsId, int count);

    WindowSlot<ToBuyTiLiWindow> toBuyTiLiWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<TobuyGoodWindow> tobuyGoodWindow{*this};
};

}  // namespace Tolva
