/*
 * Puts the boosters a level starts with onto the board, in two stages run by CheckCreateBomb. The
 * player's own boosters replace random plain pieces through PlaceStartBoosters, then
 * ToCreateContinueBomb throws those of the streak. canPropBomb and canContinueBomb record which
 * stage is still owed; a stage that lacks plain pieces leaves its flag set, and SwapController
 * asks for another try after a move. Input is blocked from the moment there is something to place.
 */
#include "board/play/StartBoosters.h"

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSweep.h"
#include "board/play/FlyInLauncher.h"
#include "board/play/TargetFinder.h"
#include "core/Super.h"
#include "core/audio/AudioSeWavManager.h"
#include "data/events/ActivityHooks.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// Goods ids of the start boosters.
constexpr int StartPlane = 900001;
constexpr int StartTnt = 900002;
constexpr int StartLightBall = 900003;
constexpr int StartRocket = 910008;
constexpr int AnyRocket = 20005;  // In a streak list: a row or a column rocket, drawn for each throw.

struct StartBooster {
    int goods;
    std::string_view sound;
};
constexpr StartBooster StartBoosterTable[] = {
    {StartPlane, "booster_reveal"},
    {StartTnt, "booster_collect"},
    {StartLightBall, "booster_appear"},
    {StartRocket, "booster_appear"},
};

// The rocket's direction is drawn at each call: Range leaves out its upper end, so 0 gives a
// column and 1 a row. Other goods give 0, which the caller skips.
int BoosterOf(int goods) {
    switch (goods) {
    case StartPlane: return ItemId::Plane;
    case StartTnt: return ItemId::Tnt;
    case StartLightBall: return ItemId::LightBall;
    case StartRocket: return Random::Game().Range(0, 2) == 1 ? ItemId::RowRocket : ItemId::ColumnRocket;
    default: return 0;
    }
}

}  // namespace

void StartBoosters::Start() {
    if (running_) return;
    running_ = board_.StartCoroutine(CheckCreateBomb());
}

// A stopped routine does not reach its own Unblock, so the blocker is lowered here.
void StartBoosters::Stop() {
    running_.Stop();
    Unblock();
}

void StartBoosters::Block() {
    blocking_ = true;
    Super::ShowBoxWaiting();
}

void StartBoosters::Unblock() {
    // The flag is cleared as it is read, so a second call lowers nothing.
    if (std::exchange(blocking_, false)) Super::HideBoxWaiting();
}

// The count is tested before anything is placed: with three boosters and two plain pieces it gives
// false and the board is untouched. An empty selection passes and counts as placed.
bool StartBoosters::PlaceStartBoosters() {
    TargetFinder finder = board_.Finder();
    if (!selectProp.empty() && finder.FindBaseMatchItem() < static_cast<int>(selectProp.size())) return false;
    std::vector<MatchItem*> picked;
    for (const int goods : selectProp) {
        const int booster = BoosterOf(goods);
        if (booster == 0) continue;
        MatchItem* piece = finder.FindBaseMatchItem(picked);
        if (!piece) continue;
        // Pieces already picked are passed to the next search, so two boosters do not land on one
        // piece.
        picked.push_back(piece);
        for (const StartBooster& entry : StartBoosterTable) {
            if (entry.goods == goods && AudioSeWavManager::Instance) {
                AudioSeWavManager::Instance->PlaySysAudio(entry.sound, false);
            }
        }
        piece->SetNextCreateState(booster);
    }
    return true;
}

// Waits for the help window before it decides, then blocks input. Each way out after Block lowers
// the blocker again, the last one through ToCreateContinueBomb.
Routine StartBoosters::CheckCreateBomb() {
    BoardFlow& flow = board_.Flow;
    while (flow.CanHelpWindow) co_await Wait::NextFrame();
    if (!flow.HasBombsToPlace()) co_return;
    Block();
    if (flow.canPropBomb) {
        while (!board_.Sweep().CheckBoardSteady()) co_await Wait::NextFrame();
        if (!PlaceStartBoosters()) {
            Unblock();
            co_return;
        }
        // Cleared at once, so a retry for the streak does not place these boosters a second time.
        flow.canPropBomb = false;
    }
    if (!flow.canContinueBomb) {
        Unblock();
        co_return;
    }
    while (!board_.Sweep().CheckBoardSteady()) co_await Wait::NextFrame();
    // Kept after the first request, so a try put off for lack of pieces throws the same list
    // later.
    if (!streak_) streak_ = ParseInts(ActivityHooks::Current().ToNextContinueLevel());
    if (streak_->empty()) {
        Unblock();
        flow.canContinueBomb = false;
        co_return;
    }
    if (board_.Finder().FindBaseMatchItem() < static_cast<int>(streak_->size() / 2)) {
        Unblock();
        co_return;
    }
    co_await ToCreateContinueBomb(*streak_);
}

// The list is taken by value, so the routine has its own copy across its waits. Without the sheep
// or its ContinueAni the throws start at once from the board's node.
Routine StartBoosters::ToCreateContinueBomb(std::vector<int> ContinueSuccessGetRward) {
    const Ref<Node> sheep = Templates::Instantiate(MatchTools::GetCardAnimalObj("Sheep"), board_.GetNode());
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe("SE_sheep_start_01");
    const Ref<ContinueAni> ani = sheep ? sheep->GetComponent<ContinueAni>() : nullptr;
    if (ani) {
        ani->ani->Play("Appear");
        while (ani && !ani->CnCreate) co_await Wait::NextFrame();
    }
    size_t throwIndex = 0;
    // The list holds pairs of id and count: 20005, 2 means two throws, each with its own draw of
    // direction. A last number without a partner is ignored.
    for (size_t i = 0; i + 1 < ContinueSuccessGetRward.size(); i += 2) {
        for (int n = 0; n < ContinueSuccessGetRward[i + 1]; ++n) {
            if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe("SE_sheep_throw_01");
            int id = ContinueSuccessGetRward[i];
            if (id == AnyRocket) id = Random::Game().Range(0, 2) == 1 ? ItemId::RowRocket : ItemId::ColumnRocket;
            // Throws past the last start node reuse it: with three nodes, throws 0 to 4 leave from
            // nodes 0, 1, 2, 2 and 2.
            const Ref<Node> from = ani && !ani->obLists.empty()
                                       ? ani->obLists[std::min(throwIndex, ani->obLists.size() - 1)]
                                       : board_.GetNode();
            ++throwIndex;
            board_.FlyIns().CreateBoardMatchItemSheep(from, id, 1);
        }
        co_await Wait::Seconds(BoardFlow::ShortWait);
    }
    Unblock();
    co_await Wait::NextFrame();
    // The streak stays owed until its throws have been started.
    board_.Flow.canContinueBomb = false;
}

}  // namespace Tolva
