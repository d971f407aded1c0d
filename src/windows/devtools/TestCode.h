// Developers' keyboard shortcuts: wipe the preferences, move the clock, push event progress, change the game speed.
// Outside the formal build only, and never while a text field is being typed in.
#pragma once

#include <functional>
#include <string>

#include "core/ui/RoutineHost.h"
#include "engine/base/DateTime.h"

namespace Tolva::Common {

class TestCode final : public RoutineHost {
public:
    // The network time: the "date" header of `str`, eight hours on; the default date and eight hours when unreadable.
    DateTime GetBeijingTime() const;
    // Ten cleared levels for every event, a win streak at its fourth step, and a hundred collected pieces.
    static void PushEventProgress();
    // What PushEventProgress does. The events lie beyond these tools, so the game supplies it; unset, nothing.
    static inline std::function<void()> EventProgress;

    std::string str;
    float GameSpeed = 1;

private:
    void Update() override;
    void SetSpeed(float speed);
};

}  // namespace Tolva::Common
