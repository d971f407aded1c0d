// A small goods icon with its count that rises from where it was put and then removes itself.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class GetGoodTipsWindow final : public UserControl {
public:
    // Several tips rise side by side: odd ones start to the right, and each later one rises a little longer.
    void InitGood(int index, int goodid, int count);

private:
    Control<Sprite> icon{this, "icon"};
    Control<Label> count{this, "count"};
};

}  // namespace Tolva
