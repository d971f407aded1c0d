/*
 * Shows one goal's number and keeps it in step with GoalTracker's ColID. Arrivals and pieces
 * counted in place both go through Count, which changes ColID and then calls SetNum; SetNum alone
 * decides between the pop and the done mark. Prepare has to run first, since it supplies the match
 * that both consult.
 */
#include "board/goals/MatchCollectItem.h"

#include "board/MatchManager.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MoveBudget.h"
#include "core/audio/AudioSeWavManager.h"
#include "data/levels/MatchData.h"

namespace Tolva {
namespace {

constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.1f;

}  // namespace

TOLVA_COMPONENT(MatchCollectItem);

void MatchCollectItem::SetNum(int value) {
    number = value;
    const bool over = matchmananger && matchmananger->Flow.gameOver;
    // Once the game is over even 0 takes this branch, so a late arrival changes the number without
    // setting off the done mark.
    if (value > 0 || over) {
        count->SetNumber(value);
        pop_.Kill();
        // A pop cut short leaves the label part-way scaled; starting again from 1 keeps quick
        // arrivals from adding up.
        count->GetNode().SetLocalScale(1);
        pop_ = Tweens().Scale(count->GetNode(), PopScale, PopSeconds).OnComplete([this] {
            count->GetNode().SetLocalScale(1);
        });
        return;
    }
    number = 0;
    count->SetNumber(0);
    if (matchmananger && matchmananger->Moves().LevelType != LevelMode::Gold) SetCollectFinishAni();
}

void MatchCollectItem::SetCollectData(int ID, std::string_view spritename, int amount, MatchManager& match) {
    Prepare(ID, spritename, match);
    SetNum(amount);
}

void MatchCollectItem::SetCollectGold(int ID, std::string_view spritename, int amount, MatchManager& match) {
    // With 3 shown and an amount of 5, the counter goes to 8.
    const int shown = number;
    Prepare(ID, spritename, match);
    SetNum(amount + shown);
}

void MatchCollectItem::Prepare(int ID, std::string_view spritename, MatchManager& match) {
    matchmananger = &match;
    CollectID = ID;
    SetNumberObj->SetActive(true);
    WasBingo->SetActive(false);
    Icon->SetSpriteName(spritename);
    Icon->MakePixelPerfect();
}

void MatchCollectItem::SetAniCollectNumber() {
    Count();
}

void MatchCollectItem::Count() {
    anmiator->Play("CollectBigAni");
    if (!matchmananger) return;
    GoalTracker& goals = matchmananger->Goals();
    int* left = goals.ColID.Find(CollectID);
    if (!left) return;
    if (matchmananger->Moves().LevelType == LevelMode::Gold) {
        ++*left;
        SetNum(number + 1);
        return;
    }
    --*left;
    // At 1 left, the entry goes and SetNum(0) finishes the goal; a further arrival finds no entry
    // and only plays the animation.
    if (*left <= 0) goals.ColID.erase(CollectID);
    SetNum(number - 1);
}

void MatchCollectItem::SetAniCollectGold() {
    anmiator->Play("CollectBigAni");
    SetNum(number + 1);
}

void MatchCollectItem::SetCollectFinishAni() {
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe("goal_complete");
    WasBingo->SetActive(true);
    SetNumberObj->SetActive(false);
    anmiator->Play("CollectFinishAni");
}

}  // namespace Tolva
