/*
 * Turns idle time into hints. StepIdle counts up to the limit, AISelectTargetItem then scans the
 * board for swaps and reachable bombs, and ShowHintItem plays tips on them in rounds as a
 * coroutine. CanAIHint links the parts: while set it halts the idle count, and clearing it through
 * Stop makes the coroutine leave at its next check. A scan that finds neither a swap nor a bomb
 * starts a reshuffle instead.
 */
#include "board/play/HintPresenter.h"

#include <algorithm>

#include "board/MatchManager.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/BoardSweep.h"
#include "board/play/Reshuffler.h"
#include "core/GameLog.h"

namespace Tolva {

std::vector<AIMatchList> HintPresenter::CheckTipsMatchItem(const MatchItem& item) const {
    const BoardStage& stage = item.Stage();
    // The two tests treat covers differently. A matching cell is ruled out only by a cover with
    // CanTopCover, while a swap partner is ruled out by any cover, since it has to change places.
    const auto same = [&](Cell cell) {
        if (!stage.Contains(cell)) return false;
        const MatchItem* piece = stage.ItemAll[cell];
        if (!piece || !piece->CanThreeDestory() || piece->ThreeMatchID != item.ThreeMatchID) return false;
        const MatchItem* cover = stage.TopItemAll[cell];
        return !cover || !cover->CanTopCover();
    };
    const auto partner = [&](Cell cell) {
        if (!stage.Contains(cell)) return false;
        const MatchItem* piece = stage.ItemAll[cell];
        return piece && piece->CanMove() && !stage.TopItemAll[cell];
    };
    return MoveFinder::CheckTipsMatchItem(item.GetCell(), same, partner);
}

void HintPresenter::StepIdle(float delta) {
    if (CanAIHint) return;
    ControlTime += delta;
    // The count restarts even if the board turns out not to be steady, so the next attempt comes a
    // full interval later, not on the next frame.
    if (ControlTime < ControlTimeMax) return;
    ControlTime = 0;
    AISelectTargetItem();
}

void HintPresenter::Stop() {
    CanAIHint = false;
    ControlTime = 0;
}

void HintPresenter::AISelectTargetItem() {
    const BoardFlow& flow = board_.Flow;
    if (!flow.AwaitsPlayer() || flow.StopUpdate || !board_.Sweep().CheckBoardSteady()) return;
    BoardStage& stage = board_.Stage();
    std::vector<AIMatchList> candidates;
    std::vector<PieceRef> bombs;
    for (const Cell cell : stage.Cells()) {
        MatchItem* piece = stage.ItemAll[cell];
        if (!piece) continue;
        // Bombs are collected apart from the swaps, because one reachable bomb already counts as
        // something to do and prevents the reshuffle below.
        if (piece->Type == MatchType::BOMB) {
            // Only bombs that the player can reach count.
            if (!stage.TopItemAll[cell]) bombs.emplace_back(piece);
            continue;
        }
        if (!piece->CanMove() || !piece->CanThreeDestory()) continue;
        for (AIMatchList& candidate : CheckTipsMatchItem(*piece)) {
            const MatchItem* partner = stage.ItemAll[cell + StepOf(candidate.Dir)];
            // A swap into a bomb's cell is not offered as a colour match; the bomb is hinted
            // through its own list.
            if (partner && partner->Type == MatchType::BOMB) continue;
            candidates.push_back(std::move(candidate));
        }
    }
    if (candidates.empty() && bombs.empty()) {
        board_.StartCoroutine(board_.Shuffler().ResetAllItem());
        return;
    }
    // Stop only clears a flag that the new cycle sets again. An old coroutine still waiting out
    // its gap or a pause would miss that and run beside the new one, so it is stopped by its
    // handle.
    if (tempAI) tempAI.Stop();
    tempAI = board_.StartCoroutine(ShowHintItem(std::move(candidates), std::move(bombs)));
}

void HintPresenter::HintOptimumList(const AIMatchList& list) {
    BoardStage& stage = board_.Stage();
    for (size_t i = 0; i < list.List.size(); ++i) {
        // The list holds cells, not pieces, so the board is read afresh and a cell emptied since
        // the scan is skipped. Index 0 is the piece to move and gets the directed tip; the rest
        // get the neighbour tip.
        MatchItem* piece = stage.ItemAll[list.List[i]];
        if (!piece) continue;
        if (i == 0) {
            piece->ShowTipMatchItem(list.Dir);
        } else {
            piece->ShowTipNearMatchItem();
        }
    }
}

// Both lists are taken by value, because the coroutine outlives the call that starts it.
Routine HintPresenter::ShowHintItem(std::vector<AIMatchList> aiLists, std::vector<PieceRef> bomblists) {
    CanAIHint = true;
    // The highest shape value comes first, so the order of MatchShape's values is the ranking.
    // Equal shapes keep the order of the board scan.
    std::ranges::stable_sort(aiLists, std::greater{}, [](const AIMatchList& list) { return list.ShapType; });
    std::vector<BombPair> pairs;
    for (size_t i = 0; i + 1 < bomblists.size(); ++i) {
        for (size_t j = 1; j < bomblists.size(); ++j) {
            if (!bomblists[i] || !bomblists[j]) continue;
            const int dir = DirectionBetween(bomblists[i]->GetCell(), bomblists[j]->GetCell());
            if (dir == MoveDirection::Tap) continue;
            pairs.push_back(
                {bomblists[i], bomblists[j], dir, DirectionBetween(bomblists[j]->GetCell(), bomblists[i]->GetCell())});
        }
    }
    // After the sort the front element speaks for the whole list: if it is THREE, nothing ranks
    // higher. Otherwise the threes are dropped, and at least the front candidate remains.
    const bool threesOnly = aiLists.empty() || aiLists.front().ShapType == MatchShape::THREE;
    if (!threesOnly) std::erase_if(aiLists, [](const AIMatchList& list) { return list.ShapType == MatchShape::THREE; });
    co_await Wait::NextFrame();
    const auto ended = [this] {
        if (CanAIHint) return false;
        GameLog::Log("结束AI提示");
        return true;
    };
    while (true) {
        while (isNotShowAI) co_await Wait::NextFrame();
        // Plain threes give way to bomb pairs. With two threes and one pair only the pair is
        // shown; with a larger shape and a pair, both are shown in turn.
        if (!(threesOnly && !pairs.empty())) {
            for (const AIMatchList& list : aiLists) {
                if (ended()) co_return;
                HintOptimumList(list);
                co_await Wait::Seconds(HintGap);
            }
        }
        if (!pairs.empty()) {
            for (size_t i = 0; i < pairs.size(); i += 2) {
                if (ended()) co_return;
                const BombPair& pair = pairs[i];
                // A bomb may have gone off during an earlier gap, so each reference is tested just
                // before use.
                if (pair.item1) pair.item1->ShowTipMatchItem(pair.dir1);
                if (pair.item2) pair.item2->ShowTipMatchItem(pair.dir2);
                co_await Wait::Seconds(HintGap);
            }
        } else if (aiLists.empty()) {
            for (const PieceRef& bomb : bomblists) {
                if (ended()) co_return;
                if (bomb) bomb->ShowTipNearMatchItem();
                co_await Wait::Seconds(HintGap);
            }
        }
        // Catches a Stop made during the last gap, before the next round can start.
        if (ended()) co_return;
        co_await Wait::NextFrame();
    }
}

}  // namespace Tolva
