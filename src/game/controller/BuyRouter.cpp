/*
 * Opens the two purchase prompts and carries out what they report. Each purchase takes payment
 * first and goes on only if that succeeds, then closes its prompt and has the screen redrawn. A
 * booster bought during a level is also handed on to the board. The window slots are the only
 * state held here.
 */
#include "game/controller/BuyRouter.h"

#include "board/MatchManager.h"
#include "core/Super.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"
#include "data/tables/Shop.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/PlayZone.h"
#include "game/controller/ShopRouter.h"
#include "game/controller/StaminaTimers.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/GameMainUI.h"
#include "windows/dialogs/ToBuyTiLiWindow.h"
#include "windows/dialogs/TobuyGoodWindow.h"

namespace Tolva {
namespace {

constexpr int BoostersOffered = 3;

// The board's booster slot of an in-level booster; -1 for other goods.
int BoardSlotOf(int goodsId) {
    // Slot 0 is a real slot, so the miss has to be -1, and the caller tests for slot >= 0.
    switch (goodsId) {
    case GoodsId::Hammer: return 0;
    case GoodsId::RowMissile: return 1;
    case GoodsId::ColumnStrike: return 2;
    case GoodsId::Reshuffle: return 3;
    default: return -1;
    }
}

}  // namespace

void BuyRouter::OpenToBuyTiLiWindow() {
    const bool opened = toBuyTiLiWindow.Open([this](const DPSelectedItemEventArgs& args) {
        if (args.As<WindowEvent>() == WindowEvent::Close) {
            toBuyTiLiWindow.Close();
        } else if (args.As<WindowEvent>() == WindowEvent::Confirm) {
            BuyStamina();
        }
    });
    // Ticks once right after a fresh opening, instead of leaving the new window to wait for the
    // next regular tick.
    if (opened) Zone().timers.LifeTimer_Tick();
}

void BuyRouter::BuyStamina() {
    const int price = ParseInt(Global::GetSystemParamsData("ToBuyTiLi"));
    // When the gold cannot be taken, nothing is granted and the prompt stays open.
    if (!StorageManager::SetGold(-price, false)) return;
    // Adds only what is missing: with 12 of 30 left it adds 18.
    StorageManager::AddRoleTiLi(Player().GetTiLiMax() - Player().TiLi, true, false);
    toBuyTiLiWindow.Close();
    if (Zone().gameMainUI) Zone().gameMainUI->UpdatePlayerState();
    Zone().titleBar.RefreshGold();
    Super::ShowTips(2001);
}

void BuyRouter::OpenTobuyGoodWindow(int shopid, int number) {
    tobuyGoodWindow.Open(
        [this](const DPSelectedItemEventArgs& args) {
            if (args.As<BuyGoodEvent>() == BuyGoodEvent::Close) {
                tobuyGoodWindow.Close();
            } else if (args.As<BuyGoodEvent>() == BuyGoodEvent::Buy) {
                BuyGoods(args.GoodsID, args.IDType);
            }
        },
        [shopid, number](TobuyGoodWindow& window) { window.InitGood(shopid, number); });
}

void BuyRouter::OfferBooster(int goodsId) {
    // The lookup goes by goods id, but the prompt wants the shop row's own ID. Goods without a
    // shop row open nothing.
    if (const auto row = Global::GetShopDataVO(goodsId)) OpenTobuyGoodWindow(row->ID, BoostersOffered);
}

void BuyRouter::BuyGoods(int goodsId, int count) {
    const Ref<MatchManager> board = Zone().levels.matchManager;
    // A failed purchase closes the prompt in either case; the shop opens only when a board is in
    // play.
    if (!StorageManager::ToBuyGoods(goodsId, count)) {
        tobuyGoodWindow.Close();
        if (board) Zone().shop.OpenShopUIWindow(true);
        return;
    }
    Log::Info("购买成功");
    Zone().RefreshPanel(true);
    tobuyGoodWindow.Close();
    // Runs after the prompt is closed. ColumnStrike, for instance, gives slot 2; other goods, or a
    // purchase made without a board, stop at the message and the refresh.
    if (const int slot = BoardSlotOf(goodsId); slot >= 0 && board) board->ShowMaskProp(slot);
}

bool BuyRouter::IsStaminaWindowOpen() const {
    return toBuyTiLiWindow.IsOpen();
}

void BuyRouter::ShowStaminaCountdown(const std::string& text) {
    // The window is reached through the slot, so it must be open; a countdown that arrives while
    // it is closed is dropped.
    if (toBuyTiLiWindow.IsOpen()) toBuyTiLiWindow->LastTimeLabel->SetText(text);
}

void BuyRouter::RefreshWindows() {
    if (toBuyTiLiWindow.IsOpen()) toBuyTiLiWindow->RefreshWindow();
}

}  // namespace Tolva
