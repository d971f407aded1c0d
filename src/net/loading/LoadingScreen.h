// What the three loading screens share: a caption over a bar, and the one thing they report.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

enum class LoadingEvent { Done = 0 };

class LoadingScreen : public UserControl {
public:
    float GetProgress() const { return Bar->GetValue(); }

protected:
    // How far a bar that is paced by frames moves at a time.
    static constexpr float BarStep = 0.03f;

    // Needs the language table.
    void ShowCaption();

    Control<Label> LoadingLabel{this, "LoadingLabel"};
    Control<ProgressBar> Bar{this, "ProgressBar"};
};

}  // namespace Tolva
