/*
 * Starts a blast effect on the bomb's own cell when it goes off; both kinds hand over the same
 * board, position and cell, and differ in the effect class they start and in whether the explosion
 * sound plays.
 */
#include "pieces/bombs/BombTNTMatchItem.h"

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "pieces/Sounds.h"
#include "pieces/effects/TNTBomb.h"

namespace Tolva {

TOLVA_COMPONENT(BombTNTMatchItem);
TOLVA_COMPONENT(BombTNTMatchItem1);

void BombTNTMatchItem::InitMatchItemHandler() {
    Sounds::Play("tnt_creation");
}

void BombTNTMatchItem::GoOff() {
    CreateTNTBomb();
}

void BombTNTMatchItem::CreateTNTBomb() {
    Sounds::Play("tnt_explode");
    TNTBomb::Start<TNTBomb>(Board(), MatchTools::CalcPosition(X, Y), GetCell());
}

void BombTNTMatchItem1::GoOff() {
    TNTBomb::Start<TNTBomb1>(Board(), MatchTools::CalcPosition(X, Y), GetCell());
}

}  // namespace Tolva
