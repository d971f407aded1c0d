/*
 * Keeps three registries of running effects and answers whether the board is waiting for the
 * player. Entries are compared by address, so an effect has to leave with the same object it
 * registered. Adding an object twice is logged and ignored, so one removal is enough.
 */
#include "board/model/BoardFlow.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Tolva {
namespace {

template <class Entry>
void Register(std::vector<const Entry*>& registry, const Entry& entry) {
    if (std::ranges::count(registry, &entry) > 0) return Log::Error("重复添加了");
    registry.push_back(&entry);
}

template <class Entry>
void Unregister(std::vector<const Entry*>& registry, const Entry& entry) {
    if (std::erase(registry, &entry) == 0) Log::Error("删除了已经删除的元素了");
}

}  // namespace

void BoardFlow::ResetBoard() {
    Disturb();
    checkBoardDie = false;
    checkGameOver = false;
}

bool BoardFlow::AwaitsPlayer() const {
    return !(gameOver || StopCreate || StopUpdate || StopBoardFull || StopAllBomb || isNextChild || HasBombsToPlace());
}

void BoardFlow::SetAddWatiingList(const IMatchWaiting& obj) {
    Register(MatchWaitList, obj);
}

// Unlike the other two lists, this one accepts the removal of an object it does not hold without
// logging it.
void BoardFlow::SetRemoveWatiingList(const IMatchWaiting& obj) {
    std::erase(MatchWaitList, &obj);
}

void BoardFlow::SetAddWaitFallingList(const IWaitBoardFilling& obj) {
    Register(IWaitBoardList, obj);
}

void BoardFlow::SetRemoveWaitFallingList(const IWaitBoardFilling& obj) {
    Unregister(IWaitBoardList, obj);
}

void BoardFlow::SetAddBanControlList(const IBanControl& obj) {
    Register(IBanControlList, obj);
}

void BoardFlow::SetRemoveBanControlList(const IBanControl& obj) {
    Unregister(IBanControlList, obj);
}

}  // namespace Tolva
