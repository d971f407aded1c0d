// A short tip that floats up, then asks to be removed.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class FlyTipsWindow final : public UserControl {
public:
    Control<Label> tipsLabel{this, "tipsLabel"};

private:
    void Start() override;

    Control<Sprite> plate_{this, "Plate"};
};

}  // namespace Tolva
