/*
 * Runs the home screen's title bar and its award animation. RefreshGold either shows the player's
 * gold at once or, when GetAwardGold is set, starts AwardAnimation, which sends coins to the bar
 * one after another and raises the shown sum as they land. The player's gold already includes the
 * award by then; the animation changes only what is displayed.
 */
#include "game/titlebar/MainTitleUI.h"

#include <set>

#include "core/Super.h"
#include "core/text/GoldText.h"
#include "data/player/RoleData.h"
#include "data/tables/Goods.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/CallCopy.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "game/titlebar/CurveFlight.h"

namespace Tolva {
namespace {

constexpr float CoinInterval = 0.06f;  // Seconds between two coins.
constexpr float CoinFlight = 1.2f;

}  // namespace

TOLVA_COMPONENT(MainTitleUI);

void MainTitleUI::RefreshUI() {
    bool fresh = false;
    for (const auto& icon : Global::GetAllHeadIconData()) {
        // One icon whose stored value is 1 is enough for the red mark; the remaining ones are then
        // not looked up.
        fresh = fresh || Preferences::GetInt(fmt::format("NewCardIconID{}", icon->ID)) == 1;
    }
    IconRedObj->SetActive(fresh);
    if (HasPlayer() && !Player().CurPlayerHeadIcon.empty()) cardIconSprite->SetSprite(Player().CurPlayerHeadIcon);
    RaiseOnClick(HeadIconBtn, TitleBarEvent::Third);
}

void MainTitleUI::RefreshWindow() {
    RefreshUI();
    UpdatePlayerState();
    if (HasPlayer()) ShowGold(Player().Gold);
}

void MainTitleUI::RefreshGold() {
    if (GetAwardGold != 0) {
        StartCoroutine(AwardAnimation(GetAwardGold));
        // Cleared once the amount is handed over, so the next refresh does not play the same award
        // again.
        GetAwardGold = 0;
    } else if (HasPlayer()) {
        ShowGold(Player().Gold);
    }
}

Routine MainTitleUI::AwardAnimation(int amount) {
    ShowGold(Player().Gold - amount);
    Super::ShowBoxWaiting();

    GetGoldLabel->SetText(fmt::format("+{}", amount));
    GetGoldLabel->SetLocalPosition({67, -978});
    GetGoldLabel->SetColor(White);
    Tweens().MoveLocalY(GetGoldLabel->GetNode(), -812, 3);
    Tweens().Tint(GetGoldLabel, Color(1, 1, 1, 0), 3).OnComplete([label = GetGoldLabel.Get()] {
        if (label) label->SetActive(false);
    });
    GetGoldLabel->SetActive(true);

    // Shared by the landing handlers, which run after their loop step is over. The handler that
    // empties the set shows the player's gold as it is at that moment.
    auto inFlight = std::make_shared<std::set<Node*>>();
    int running = static_cast<int>(Player().Gold) - amount;
    const int step = amount / 10;
    for (size_t i = 0; i < GoldList.size(); ++i) {
        const Ref<Node> coin = GoldList[i];
        const bool last = i + 1 == GoldList.size();
        if (!last) running += step;
        // The last coin takes up what the division by 10 and the number of coins leave over. With
        // 1000 gold, an award of 105 and five coins, the label starts at 895, then shows 905, 915,
        // 925, 935 and 1000.
        const int64_t value = last ? Player().Gold : running;
        inFlight->insert(coin.Get());
        coin->SetLocalPosition(
            {static_cast<float>(Random::Cosmetic().Range(-224, -74)), Random::Cosmetic().Between(-1280.0f, -1220.0f)});
        coin->SetActive(true);
        const Vec2 start = coin->GetPosition();
        const Vec2 control =
            start + Vec2(Random::Cosmetic().Between(-0.2f, 0.2f), Random::Cosmetic().Between(-0.5f, -0.2f));
        Tweens()
            .Path(coin, SampleQuadratic(start, control, GoldTarget->GetPosition(), 20), CoinFlight)
            .SetEase(Ease::InCubic)
            .OnComplete([this, coin, value, inFlight] {
                inFlight->erase(coin.Get());
                if (GoldGetAni) GoldGetAni->Play("GetGold");
                ShowGold(value);
                if (coin) coin->SetActive(false);
                if (inFlight->empty()) ShowGold(Player().Gold);
            });
        co_await Wait::Seconds(CoinInterval);
    }
    // The callback comes about 1.06 seconds after the last coin starts, while its flight takes
    // 1.2, so it must not rely on that coin having landed.
    co_await Wait::Seconds(1);
    if (GetGoldCallBack) CallCopy(GetGoldCallBack);
}

}  // namespace Tolva
