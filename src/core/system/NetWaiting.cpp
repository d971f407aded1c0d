/*
 * Switches two nodes on and off, both hidden at first, and lets Super's functions reach them only
 * when the overlay exists.
 */
#include "core/system/NetWaiting.h"

#include "core/Super.h"

namespace Tolva {

TOLVA_COMPONENT(NetWaiting);

void NetWaiting::Awake() {
    NetObj->SetActive(false);
    BoxObj->SetActive(false);
}

void NetWaiting::ShowBoxWaiting(float time) {
    BoxObj->SetActive(true);
    After(time, [this] { BoxObj->SetActive(false); });
}

void Super::ShowNetWaiting() {
    if (NetWaiting) NetWaiting->ShowNetWaiting();
}

void Super::HideNetWaiting() {
    if (NetWaiting) NetWaiting->HideNetWaiting();
}

// Sets no timer: the blocker stays until HideBoxWaiting or the end of a timed call.
void Super::ShowBoxWaiting() {
    if (NetWaiting) NetWaiting->BoxObj->SetActive(true);
}

void Super::HideBoxWaiting() {
    if (NetWaiting) NetWaiting->BoxObj->SetActive(false);
}

}  // namespace Tolva
