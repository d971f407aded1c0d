/*
 * Carries obstacles of several cells from hit to removal. Most hits reach SharedHit, which takes a
 * point from the head and then calls OnHurt, or SetClearState at zero; the big dog counts its
 * matches itself. Each clear state ends in ClearAndRemove, whose clip callback calls DestoryItem,
 * and that runs LeaveBehind before Recycle. Pieces are used again, so InitMatchItemHandler has to
 * restore whatever a life changed.
 */
#include "pieces/obstacles/SpawningObstacles.h"

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/piece/PieceRef.h"
#include "engine/base/CallCopy.h"
#include "engine/base/Random.h"

namespace Tolva {

TOLVA_COMPONENT(GrassRabbitMatchltem);
TOLVA_COMPONENT(KuiJaDogBig);
TOLVA_COMPONENT(Test21);
TOLVA_COMPONENT(Test22);
TOLVA_COMPONENT(LaohujiItem);
TOLVA_COMPONENT(LaohujiMatchItem);
TOLVA_COMPONENT(HeiqiItem);
TOLVA_COMPONENT(YaZiMatchItem);

namespace {

constexpr float EffectLife = 2;
constexpr int Thrown = 3;
constexpr float SlotPause = 0.35f;
// The rabbit lays grass from one cell up and left of its head, 4 x 4.
constexpr Cell GrassFrom{-1, -1};
constexpr int GrassSide = 4;
// Of the duck: the hit points at which the chess stage ends, and its flag stage's box over 3 x 3 cells.
constexpr int LastChessHit = 5;
constexpr int FirstChessHit = 14;
// Measured from the head, the top left cell: x runs from 64 - 96 = -32 to 160, and y from -160 to
// 32.
constexpr Vec2 FlagBoxCenter{64, -64};
constexpr Vec2 FlagBoxSize{192, 192};

// Indexed by the hit points left after the hit: going from 5 to 4 plays Hurt04 with
// BreakFlowerRabbit, going from 4 to 3 plays Hurt03 with BreakGrassRabbit. The empty rows at 0 and
// 5 show nothing.
constexpr std::array<RabbitLook, 6> RabbitLooks{{{"", ""},
                                                 {"Hurt01", "BreakGrassRabbit"},
                                                 {"Hurt02", "BreakGrassRabbit"},
                                                 {"Hurt03", "BreakGrassRabbit"},
                                                 {"Hurt04", "BreakFlowerRabbit"},
                                                 {"", ""}}};

void ShowRabbitLook(SpawningObstacle& piece, int hp, const std::function<void(std::string_view)>& effect) {
    if (hp < 1 || hp >= std::ssize(RabbitLooks) || RabbitLooks[hp].clip.empty()) return;
    piece.SetMidMatchItemAni(RabbitLooks[hp].clip);
    effect(RabbitLooks[hp].effect);
}

// Indexed by hit points left, while the clip names run one higher: 4 left plays HongqiClearFive, 1
// left plays HongqiClearTwo. Zero never gets here, as SharedHit calls SetClearState instead.
constexpr std::array<std::string_view, 5> FlagLooks{"", "HongqiClearTwo", "HongqiClearThree", "HongqiClearFour",
                                                    "HongqiClearFive"};

}  // namespace

void SpawningObstacle::SharedHit(bool checkHurt) {
    MatchItem* head = SpecialGroupHead ? SpecialGroupHead.Get() : this;
    if (!head || head->Hp <= 0) return;
    // The guard works only for kinds whose OnHurt sets IsHeart. The hedges do not set it, so each
    // hit on them takes a point.
    if (checkHurt && head->IsIn(MatchState::IsHeart)) return;
    --head->Hp;
    if (head->Hp <= 0) {
        head->SetClearState();
    } else if (auto* obstacle = dynamic_cast<SpawningObstacle*>(head)) {
        // A head of another class loses its point without a reaction.
        obstacle->OnHurt();
    }
}

void SpawningObstacle::ProxiesBoxOff() {
    for (const Ref<MatchItem>& proxy : SpLists) {
        if (proxy) proxy->SetIsBoxActive(false);
    }
}

void SpawningObstacle::ShowEffectAt(std::string_view effect, Vec2 position) {
    if (!effect.empty()) MatchTools::GetEffectObj(effect, position, EffectLife);
}

void SpawningObstacle::ClearAndRemove(std::string_view clip, bool collect) {
    // The clip may outlast the piece, so the callback looks it up again and stops if it is gone.
    // The goal step reads the piece and must come before its removal.
    const PieceRef self(this);
    SetMidMatchItemAni(clip, [self, collect] {
        MatchItem* piece = self.Get();
        if (!piece) return;
        if (collect) piece->Board().CheckIsCollectClear(*piece);
        piece->DestoryItem();
    });
}

void SpawningObstacle::DestoryItem() {
    MatchItem::DestoryItem();
    // LeaveBehind still needs this piece's cell and id, so it has to run before Recycle hands the
    // piece back.
    LeaveBehind();
    Recycle();
}

void GrassRabbitMatchltem::InitMatchItemHandler() {
    if (Hp == 5) SetMidMatchItemAni("Idle05");
    ProxiesBoxOff();
}

void GrassRabbitMatchltem::OnHurt() {
    SetStableState(MatchState::IsHeart);
    ShowRabbitLook(*this, Hp, [this](std::string_view effect) { ShowEffectAt(effect, GetLocalPosition()); });
}

void GrassRabbitMatchltem::SetClearState() {
    MatchItem::SetClearState();
    ClearAndRemove("Clear", true);
}

void GrassRabbitMatchltem::CreateChildMatchItem() {
    for (int dx = 0; dx < GrassSide; ++dx) {
        for (int dy = 0; dy < GrassSide; ++dy) {
            // A head at (3, 4) covers x 2 to 5 and y 3 to 6.
            Board().CreateBoardMatchItem(X + GrassFrom.x + dx, Y + GrassFrom.y + dy, ItemId::ThickGrass, true, true);
        }
    }
}

void KuiJaDogBig::InitMatchItemHandler() {
    ProxiesBoxOff();
}

// Matches bypass SharedHit, so they count even while the dog is still reeling; bombs use SharedHit
// and are held back by IsHeart.
void KuiJaDogBig::NorClear(int /*ClearColor*/) {
    if (Hp <= 0) return;
    if (--Hp > 0) {
        OnHurt();
        return;
    }
    SetClearState();
}

void KuiJaDogBig::OnHurt() {
    SetStableState(MatchState::IsHeart);
    if (Hp == 2) SetMidMatchItemAni("ClearTwo");
    if (Hp == 1) SetMidMatchItemAni("ClearOne");
}

void KuiJaDogBig::SetClearState() {
    MatchItem::SetClearState();
    ClearAndRemove("Clear", true);
}

void KuiJaDogBig::CreateChildMatchItem() {
    Board().CreateBoardMatchItem(*this, ItemId::SmallDog, Thrown);
}

void RabbitHedge::OnHurt() {
    ShowRabbitLook(*this, Hp, [this](std::string_view effect) { ShowEffectAt(effect, GetLocalPosition()); });
}

void RabbitHedge::SetClearState() {
    MatchItem::SetClearState();
    // No goal step here: Test21 takes it in LeaveBehind, and passing true would run it twice.
    ClearAndRemove("Clear", false);
}

void Test21::InitMatchItemHandler() {
    if (Hp == 5) SetMidMatchItemAni("Idle05");
}

void Test21::CreateChildMatchItem() {
    Board().CreateBoardMatchItem(*this, ItemId::SmallDog, 1);
}

void Test21::LeaveBehind() {
    CreateChildMatchItem();
    Board().CheckIsCollectClear(*this);
}

void Test22::InitMatchItemHandler() {
    if (Hp == 2) SetMidMatchItemAni("Idle02");
}

void LaohujiMatchItem::InitMatchItemHandler() {
    // Its proxies were set up after InitSpecialItem turned their boxes off.
    ProxiesBoxOff();
    canNear = false;
    index = 0;
    Require(!LaoHuiji.empty(), "A slot machine's template lists its rewards in LaoHuiji");
    // Drawn anew for each life. The loop below shows the cards of this one reward and hides the
    // others, and WaitTime later throws the same reward's id.
    RId = Random::Game().Range(0, static_cast<int>(LaoHuiji.size()));
    for (int i = 0; i < std::ssize(LaoHuiji); ++i) {
        for (const Ref<Animator>& card : LaoHuiji[i]->aniLists) {
            card->GetNode().SetActive(i == RId);
            if (i == RId) card->Play("FanIdle");
        }
    }
}

void LaohujiMatchItem::NorClear(int /*ClearColor*/) {
    // Only matches are refused. Bombs go straight to SharedHit, so it takes a bomb to bring Hp
    // down to 3 and open the shutter.
    if (canNear) SharedHit(true);
}

void LaohujiMatchItem::FlipCard() {
    const auto& cards = LaoHuiji.at(RId)->aniLists;
    if (index < std::ssize(cards)) cards[index]->Play("Fanpai");
}

void LaohujiMatchItem::OnHurt() {
    SetStableState(MatchState::IsHeart);
    // At 3 the shutter opens without a card turning. At 2 card 0 turns, at 1 card 1, and
    // SetClearState turns card 2 at zero. FlipCard skips an index beyond the reward's cards.
    if (Hp == 3) {
        canNear = true;
        SetMidMatchItemAni("HurtFour");
        MatchTools::GetEffectObj("BreakPukegai", X, Y, EffectLife);
    } else if (Hp == 2 || Hp == 1) {
        SetMidMatchItemAni(Hp == 2 ? "HurtThree" : "HurtTwo");
        FlipCard();
        ++index;
    }
}

void LaohujiMatchItem::SetClearState() {
    MatchItem::SetClearState();
    FlipCard();
    // Hp is already zero, so SharedHit ignores hits during the pause and the reward is thrown
    // once.
    StartCoroutine(WaitTime());
}

Routine LaohujiMatchItem::WaitTime() {
    co_await Wait::Seconds(SlotPause);
    Board().CreateBoardMatchItem(*this, LaoHuiji.at(RId)->id, Thrown);
    MatchTools::GetEffectObj("BreakPukepan", X, Y, EffectLife);
    ClearAndRemove("Clear", true);
}

void HeiqiItem::SetClearState() {
    const std::string_view effect = type == Knight ? "BreakMa" : type == Pawn ? "BreakZu" : "";
    const Vec2 at = GetNode().GetLocalPosition();
    if (!effect.empty()) {
        // The board's effects live beside the pieces, so the chess piece's place is taken from the duck's.
        const Ref<Node> duck = GetNode().GetParent();
        MatchTools::GetEffectObj(effect, (duck ? duck->GetLocalPosition() : Vec2{0, 0}) + at, EffectLife);
    }
    // Hidden, not destroyed, so that the duck's next life has all of them again.
    GetNode().SetActive(false);
}

void YaZiMatchItem::InitMatchItemHandler() {
    canNearClear = true;
    // The box is read in the first life only. A later read could take the flag stage's enlarged
    // box for the template's.
    if (!boxRead_) {
        boxRead_ = true;
        boxCenter_ = box_->GetCenter();
        boxSize_ = box_->GetSize();
    }
    box_->SetCenter(boxCenter_);
    box_->SetSize(boxSize_);
    xiangqiList.assign(chessPieces_.begin(), chessPieces_.end());
    for (const Ref<HeiqiItem>& piece : xiangqiList) piece->GetNode().SetActive(true);
}

void YaZiMatchItem::NorClear(int /*ClearColor*/) {
    if (canNearClear) SharedHit(true);
}

// The reference is copied before the erase, and the piece leaves the list before it breaks, so the
// Hurt clip that follows plays only on those still standing.
void YaZiMatchItem::KnockOff(size_t index) {
    const Ref<HeiqiItem> piece = xiangqiList.at(index);
    xiangqiList.erase(xiangqiList.begin() + static_cast<std::ptrdiff_t>(index));
    piece->SetClearState();
}

void YaZiMatchItem::OnHurt() {
    SetStableState(MatchState::IsHeart);
    if (Hp > FirstChessHit) return;
    // Hit points 14 down to 6 knock off a random piece each, nine in all, and 5 takes one more on
    // entering the flag stage. Above 14 a hit costs a point and shows no clip.
    if (Hp > LastChessHit) {
        if (!xiangqiList.empty()) KnockOff(Random::Game().Range(0, static_cast<int>(xiangqiList.size())));
        for (const Ref<HeiqiItem>& piece : xiangqiList) piece->ani->Play("Hurt");
        SetMidMatchItemAni("HeiqipanHurt");
    } else if (Hp == LastChessHit) {
        EnterFlagStage();
    } else if (Hp >= 1 && Hp < std::ssize(FlagLooks)) {
        SetMidMatchItemAni(FlagLooks[Hp]);
    }
}

void YaZiMatchItem::EnterFlagStage() {
    if (!xiangqiList.empty()) KnockOff(0);
    SetMidMatchItemAni("HeiqipanClear");
    box_->SetCenter(FlagBoxCenter);
    box_->SetSize(FlagBoxSize);
    // From here the head's enlarged box stands in for the proxies' boxes. Matches stop counting,
    // while bombs still reach SharedHit and bring the flag down.
    ProxiesBoxOff();
    canNearClear = false;
}

void YaZiMatchItem::SetClearState() {
    MatchItem::SetClearState();
    ClearAndRemove("HongqiClear", true);
}

}  // namespace Tolva
