/*
 * Keeps two counters and animates what was gained. RefreshWindow compares the player's coins with
 * shownCoins_, the amount last shown, and RefreshGold compares nothing but takes the pending
 * GetAwardGold. Both hand their gain to Fly, a coroutine that launches the coins of a list one by
 * one and lets each landing move the label. Without a player neither refresh goes further.
 */
#include "game/titlebar/YuanZhengTitleUI.h"

#include <memory>

#include "core/text/GoldText.h"
#include "core/ui/Pictures.h"
#include "data/player/RoleData.h"
#include "data/tables/Goods.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "game/titlebar/CurveFlight.h"

namespace Tolva {
namespace {

constexpr int ExpeditionCoinGoods = 3;  // The goods row whose icon the coin counter shows.
constexpr float CoinInterval = 0.06f;   // Seconds between two coins.
constexpr float CoinFlight = 1.0f;
// Fly halves the drawn numbers, so coins start at x from -130 to 130 and, with LaunchDrop, at y
// from -290 to -230.
const Vec2 LaunchArea{260, 60};  // Around the bar's middle, below it.
constexpr float LaunchDrop = 260;

}  // namespace

TOLVA_COMPONENT(YuanZhengTitleUI);

void YuanZhengTitleUI::RefreshWindow() {
    UpdatePlayerState();
    if (!HasPlayer()) return;
    if (const auto coin = Global::GetGoodsDataVO(ExpeditionCoinGoods)) {
        Global::SetAtlas(YZGoldIcon, coin->PreviewAtlas, coin->Icon);
    }
    ShowGold(Player().Gold);
    const int64_t coins = Player().GetYZData().YZGold;
    if (shownCoins_ >= 0 && coins > shownCoins_) {
        StartCoroutine(Fly(YZGoldList, YZGoldIcon->GetNode(), YZGoldLabel, shownCoins_, coins));
    } else {
        ShowCoins(coins);
    }
    // Stored at once, not when the flight ends, so a second refresh during the flight does not
    // launch the same coins again.
    shownCoins_ = coins;
}

void YuanZhengTitleUI::RefreshGold() {
    if (!HasPlayer()) return;
    if (shownCoins_ < 0) RefreshWindow();
    if (GetAwardGold == 0) return ShowGold(Player().Gold);
    const int award = GetAwardGold;
    // Cleared before the flight so that the next refresh does not repeat it. The player's gold
    // already includes the award: 500 gold with an award of 50 counts from 450 to 500.
    GetAwardGold = 0;
    StartCoroutine(Fly(GoldList, GoldTarget, GoldLabel, Player().Gold - award, Player().Gold));
}

void YuanZhengTitleUI::ShowCoins(int64_t coins) {
    YZGoldLabel->SetText(FormatGold(coins));
}

Routine YuanZhengTitleUI::Fly(Controls<Node>& coins, Ref<Node> target, Ref<Label> label, int64_t from, int64_t to) {
    label->SetText(FormatGold(from));
    // Shared by the landing callbacks, because the last coins land after the coroutine has ended.
    auto landed = std::make_shared<size_t>(0);
    const size_t count = coins.size();
    for (const Ref<Node>& coin : coins) {
        coin->SetLocalPosition({Random::Cosmetic().Between(-LaunchArea.x, LaunchArea.x) / 2,
                                -LaunchDrop + Random::Cosmetic().Between(-LaunchArea.y, LaunchArea.y) / 2});
        coin->SetActive(true);
        const Vec2 start = coin->GetPosition();
        const Vec2 control = start + Vec2(Random::Cosmetic().Between(-0.2f, 0.2f), 0.3f);
        Tweens()
            .Path(coin, SampleQuadratic(start, control, target->GetPosition(), 20), CoinFlight)
            .SetEase(Ease::InCubic)
            .OnComplete([coin, target, label, landed, count, from, to] {
                ++*landed;
                // Multiplying before dividing makes the last landing hit `to` exactly: from 100 to
                // 200 with three coins shows 133, 166, 200.
                const int64_t value = from + (to - from) * static_cast<int64_t>(*landed) / static_cast<int64_t>(count);
                if (label) label->SetText(FormatGold(value));
                if (coin) coin->SetActive(false);
                if (target) {
                    if (const auto pulse = target->GetComponent<Animator>()) pulse->Play("GetGold");
                }
            });
        co_await Wait::Seconds(CoinInterval);
    }
    // Without coins no landing would ever bring the label to its final value.
    if (count == 0) label->SetText(FormatGold(to));
}

}  // namespace Tolva
