/*
 * Sets up a control as it wakes and switches its collider, which is looked up on first use and
 * then kept.
 */
#include "core/ui/UserControl.h"

namespace Tolva {

void UserControl::Awake() {
    // Set before InitializeComponent, so an override can already use it.
    Container = this;
    InitializeComponent();
}

Ref<Collider> UserControl::BoxCollider() {
    if (!_boxCollider) _boxCollider = GetComponent<Collider>();
    if (!_boxCollider) Log::Error("_boxCollider is Null");
    return _boxCollider;
}

void UserControl::SetIsBoxActive(bool active) {
    _isBoxActive = active;
    if (const Ref<Collider> collider = BoxCollider()) {
        collider->SetEnabled(active);
    } else {
        Log::Error("BoxCollider is Null");
    }
}

}  // namespace Tolva
