/*
 * Each object joins a list when constructed and leaves it when destroyed, and Current returns the
 * last entry.
 */
#include "data/events/ActivityHooks.h"

#include <vector>

namespace Tolva {
namespace {

// The first is the one that does nothing.
std::vector<ActivityHooks*> alive;
// Must stand after the vector, since its constructor adds to it.
ActivityHooks idle;

}  // namespace

ActivityHooks& ActivityHooks::Current() {
    return *alive.back();
}

ActivityHooks::ActivityHooks() {
    alive.push_back(this);
}

ActivityHooks::~ActivityHooks() {
    std::erase(alive, this);
}

void ActivityHooks::ToGetMissionProgress(int, int) {}

int ActivityHooks::GetCollectId() {
    return 0;
}

std::string ActivityHooks::ToNextContinueLevel() {
    return "";
}

void ActivityHooks::ToCollectProgress(const OrderedMap<int, int>&) {}

}  // namespace Tolva
