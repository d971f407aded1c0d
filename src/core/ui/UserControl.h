// The base of every window, screen and list row. It never calls its opener: it raises events.
#pragma once

#include "core/ui/Canvas.h"
#include "core/ui/Reporter.h"
#include "engine/Widgets.h"

namespace Tolva {

class UserControl : public Canvas, public Reporter {
public:
    void Awake() override;

    // What an owner calls to have the window stop its work. Removing the window is DestroyNode.
    virtual void Destroy() {}

    bool IsActive() const { return IsActiveAndEnabled(); }

    // The window's own collider; logs an error and gives nothing when it has none.
    Ref<Collider> BoxCollider();
    bool GetIsBoxActive() const { return _isBoxActive; }
    void SetIsBoxActive(bool active);

    Ref<Canvas> Container;

protected:
    // Runs inside the factory call with the controls bound, before the opener has set its handler.
    virtual void InitializeComponent() {}

    template <class Event>
    void RaiseOnClick(const Ref<Button>& button, Event event) {
        button->SetOnClick(WhileAlive([this, event] { Raise(event); }));
    }

private:
    Ref<Collider> _boxCollider;
    bool _isBoxActive = false;
};

}  // namespace Tolva
