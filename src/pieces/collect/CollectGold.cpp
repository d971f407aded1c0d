/*
 * Sends coins to the gold counter in two steps: an Init call launches the flight, starts a clip
 * and stores the departure in Eve, and the clip's event runs it. Coins from pieces follow the
 * shared curve, while bonus coins go straight and take a random time. Launch precedes the clip, so
 * the board counts the coin as in flight while the clip still plays.
 */
#include "pieces/collect/CollectGold.h"

#include <fmt/format.h>

#include "board/BoardEffects.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/goals/MatchCollectItem.h"
#include "board/piece/MatchItem.h"
#include "engine/base/Random.h"

namespace Tolva {

TOLVA_COMPONENT(CollectGold);

namespace {

constexpr int BonusClips = 9;
// Bounds in seconds for a bonus coin's flight; the random time spreads the arrivals of coins that
// leave together.
constexpr float BonusFastest = 0.6f;
constexpr float BonusSlowest = 1.2f;

}  // namespace

void BoardEffects::FlyCoin(MatchManager& board, const MatchItem& piece, MatchCollectItem& counter) {
    MatchTools::GetEffect<CollectGold>("CollectGold", piece.GetLocalPosition())->InitCollect(board, counter);
}

void BoardEffects::FlyBonusCoin(MatchManager& board, Vec2 position, int index, MatchCollectItem& counter) {
    MatchTools::GetEffect<CollectGold>("CollectGold", position)->InitEndCollect(index, board, counter);
}

void CollectGold::InitCollect(MatchManager& board, Ref<MatchCollectItem> collect) {
    Launch(board);
    // A pooled coin may come back with its animator off, since the bonus flight disables it.
    ani->SetEnabled(true);
    ani->Play(board.Flow.gameOver ? "Gain1" : "Gain");
    Eve = [this, collect] {
        if (!_matchManager || !collect) return Land();
        const Ref<MatchManager> match = _matchManager;
        // The counter's position is read at departure, so a counter that moved while the clip
        // played is still met.
        FlyAlongCurve(*_matchManager, GetNode(), collect->GetPosition(), curve_, [this, match, collect] {
            if (match && collect) {
                // Checked on arrival, not at launch: a coin that lands after the game has ended
                // counts as gold, not as a step of the goal.
                if (match->Flow.gameOver) {
                    collect->SetAniCollectGold();
                } else {
                    collect->SetAniCollectNumber();
                }
            }
            Land();
        });
    };
}

void CollectGold::InitEndCollect(int /*index*/, MatchManager& board, Ref<MatchCollectItem> collect) {
    Launch(board);
    ani->SetEnabled(true);
    ani->Play(fmt::format("Gain{}", Random::Cosmetic().Range(1, BonusClips + 1)));
    Eve = [this, collect] {
        if (!_matchManager || !collect) return Land();
        const Ref<MatchManager> match = _matchManager;
        const Ref<Node> root = GetNode();
        Tweens()
            .Move(root, collect->GetPosition(), Random::Cosmetic().Between(BonusFastest, BonusSlowest))
            .SetEase(Ease::Linear)
            .OnUpdate([match] {
                if (match) match->Flow.Disturb();
            })
            .OnComplete([this, collect, root] {
                if (collect) collect->SetAniCollectGold();
                Land();
                // This flight is a plain move and not FlyAlongCurve, so the coin has to be
                // recycled here.
                if (root) MatchTools::RecyclingPrefabObj(root);
            });
        ani->SetEnabled(false);
    };
}

bool CollectGold::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name != "MyCallBack") return false;
    // Emptied before it runs, so a second MyCallBack from the same clip starts no second flight.
    if (Eve) std::exchange(Eve, {})();
    return true;
}

}  // namespace Tolva
