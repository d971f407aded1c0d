/*
 * Carries a hit on a layered obstacle from the lost hit point to the recycled piece, with a Kind
 * choosing the variations. A hit that leaves hit points is reported through DPSelectedItemHp,
 * which leads to OnHurt and its damage clip. The last one leads to SetClearState, whose "Clear"
 * clip ends in DestoryItem. TortoiseMatchItem stands apart: it derives from MatchItem directly and
 * counts its hits in Hit.
 */
#include "pieces/blockers/LayeredBlocker.h"

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/piece/PieceRef.h"
#include "engine/base/CallCopy.h"

namespace Tolva {

TOLVA_COMPONENT(RockBearMatchItem);
TOLVA_COMPONENT(CurbChainMatchItem);
TOLVA_COMPONENT(VaseBigMatchItem);
TOLVA_COMPONENT(RockCatMatchltem);
TOLVA_COMPONENT(PineNutMatchltem);
TOLVA_COMPONENT(GoldMatchItem);
TOLVA_COMPONENT(GrassMatchItem);
TOLVA_COMPONENT(TortoiseShellMatchItem);
TOLVA_COMPONENT(KuiJaDogSmall);
TOLVA_COMPONENT(TortoiseMatchItem);

namespace {

constexpr float FixedEffectLife = 2;

using Kind = LayeredBlocker::Kind;
using BlastEnd = LayeredBlocker::BlastEnd;

// Looks are indexed by the hit points left: from 3, the first hit plays "ClearTwo", the second
// "ClearOne", and the third clears. The blockers keep a reference to their Kind, so these objects
// must outlive them.
const Kind RockBear{
    .hurtLooks = {"", "ClearOne", "ClearTwo", ""}, .clearEffect = "BreakStoneCatY", .clearEffectLivesDelay = true};
const Kind CurbChain{.hurtLooks = {"", "ClearOne", "", ""}, .blastUnlocks = true};
const Kind VaseBig{.hurtLooks = {"", "ClearOne", "", ""}};
const Kind RockCat{.hurtSetsIsHeart = false};
const Kind PineNut{.hurtSetsIsHeart = false, .blastEnd = BlastEnd::BombClear};
const Kind Gold{.hurtSetsIsHeart = false, .blastEnd = BlastEnd::BombClear};
const Kind Grass{.blastEnd = BlastEnd::BombClear, .clearEffect = "BreakGrass"};
const Kind TortoiseShell{.hurtSetsIsHeart = false, .blastEnd = BlastEnd::BombClear};
const Kind SmallDog{.hurtLooks = {"", "ClearOne", "ClearTwo", ""}};

}  // namespace

// The handler finds its piece through a PieceRef rather than a captured this, so it does nothing
// once the piece is gone. OnHurt is virtual, so a subclass can change the reaction without
// replacing the handler.
void LayeredBlocker::InitMatchItemHandler() {
    const PieceRef self(this);
    DPSelectedItemHp = [self](MatchItem&) {
        if (auto* blocker = dynamic_cast<LayeredBlocker*>(self.Get())) blocker->OnHurt();
    };
}

void LayeredBlocker::OnHurt() {
    if (kind_.hurtSetsIsHeart) SetStableState(MatchState::IsHeart);
    // The size test keeps a blocker with four or more hit points left from reading past the table;
    // it simply plays no clip.
    if (Hp > 0 && Hp < static_cast<int>(kind_.hurtLooks.size()) && !kind_.hurtLooks[Hp].empty()) {
        SetMidMatchItemAni(kind_.hurtLooks[Hp]);
    }
}

// Kinds that end with BombClear leave the whole hit to the base class. For the others, a spent
// blocker ignores further blasts, so the goal check runs once, on the hit that brings Hp to 0.
void LayeredBlocker::BombClear(int id) {
    if (kind_.blastEnd == BlastEnd::BombClear) {
        MatchItem::BombClear(id);
        return;
    }
    if (Hp <= 0) return;
    --Hp;
    if (kind_.blastUnlocks) UnLock = false;
    if (Hp > 0) {
        if (DPSelectedItemHp) CallCopy(DPSelectedItemHp, *this);
        return;
    }
    Board().CheckIsCollectClear(*this);
    SetClearState();
}

void LayeredBlocker::SetClearState() {
    MatchItem::SetClearState();
    if (!kind_.clearEffect.empty()) {
        // Without a row in Data there is no delay to read, so the fixed life applies.
        const float life =
            kind_.clearEffectLivesDelay && Data ? static_cast<float>(Data->AniEffectDelay) : FixedEffectLife;
        ShowEffectOnCell(kind_.clearEffect, life);
    }
    const PieceRef self(this);
    // The piece leaves its cell only when the clip ends, and it may be gone by then, hence the
    // test on the PieceRef.
    SetMidMatchItemAni("Clear", [self] {
        if (self) self->DestoryItem();
    });
}

void LayeredBlocker::ShowEffectOnCell(std::string_view effect, float seconds) {
    MatchTools::GetEffectObj(effect, X, Y, seconds);
}

void LayeredBlocker::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

RockBearMatchItem::RockBearMatchItem() : LayeredBlocker(RockBear) {}

void RockBearMatchItem::ShowDestoryEffect() {
    if (Hp >= 1 && Hp <= 3 && Data) ShowEffectOnCell("BreakStoneCat", static_cast<float>(Data->AniEffectDelay));
}

CurbChainMatchItem::CurbChainMatchItem() : LayeredBlocker(CurbChain) {}
VaseBigMatchItem::VaseBigMatchItem() : LayeredBlocker(VaseBig) {}
RockCatMatchltem::RockCatMatchltem() : LayeredBlocker(RockCat) {}
PineNutMatchltem::PineNutMatchltem() : LayeredBlocker(PineNut) {}
GoldMatchItem::GoldMatchItem() : LayeredBlocker(Gold) {}
GrassMatchItem::GrassMatchItem() : LayeredBlocker(Grass) {}
TortoiseShellMatchItem::TortoiseShellMatchItem() : LayeredBlocker(TortoiseShell) {}
KuiJaDogSmall::KuiJaDogSmall() : LayeredBlocker(SmallDog) {
    fillDoneAt_ = 0.99f;
    hasHpFaultTimer_ = false;
}

void PineNutMatchltem::InitMatchItemHandler() {
    LayeredBlocker::InitMatchItemHandler();
    SetMidMatchItemAni("Idle");
}

void GrassMatchItem::InitMatchItemHandler() {
    LayeredBlocker::InitMatchItemHandler();
    // The hit points at set-up choose the growth clip; with any other count than 1 or 2 none is
    // started here.
    if (Hp == 2) SetMidMatchItemAni("Create02");
    if (Hp == 1) SetMidMatchItemAni("Create01");
    SetStableState(MatchState::CreateIngState);
}

// Does not use the Kind's looks. From 3 hit points, the first hit changes only the state, and the
// second, which leaves 1, shows the flower effect and its clip.
void GrassMatchItem::OnHurt() {
    SetStableState(MatchState::IsHeart);
    if (Hp != 1) return;
    ShowEffectOnCell("BreakFlower", FixedEffectLife);
    SetMidMatchItemAni("Idle02IsHurt");
}

void GrassMatchItem::SetBombClearState() {
    MatchItem::SetBombClearState();
    // SetClearState shows this same effect through the Kind; this covers a clear that goes through
    // the bomb state instead.
    ShowEffectOnCell("BreakGrass", FixedEffectLife);
}

std::string_view KuiJaDogSmall::DropEndState() const {
    if (Hp == 3) return "DropEndTwo";
    if (Hp == 2) return "DropEndOne";
    return "DropEnd";
}

void TortoiseMatchItem::NorClear(int /*ClearColor*/) {
    Hit(false);
}

void TortoiseMatchItem::BombClear(int /*id*/) {
    Hit(true);
}

// Both colour hits and blasts end here, but only a blast resets UnLock. The hit that brings Hp to
// 0 plays "Clear" and then asks for the item in ParameterInt; hits during that clip are ignored
// because Hp is already 0.
void TortoiseMatchItem::Hit(bool unlock) {
    if (Hp <= 0) return;
    --Hp;
    if (unlock) UnLock = false;
    if (Hp > 0) {
        if (DPSelectedItemHp) CallCopy(DPSelectedItemHp, *this);
        return;
    }
    const PieceRef self(this);
    SetMidMatchItemAni("Clear", [self] {
        if (MatchItem* tortoise = self.Get(); tortoise && tortoise->Data) {
            tortoise->SetNextCreateState(tortoise->Data->ParameterInt);
        }
    });
}

void TortoiseMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
