// Covers a board while it is built. The bar creeps after a target that its owner raises.
#pragma once

#include "net/loading/LoadingScreen.h"

namespace Tolva {

// Once it is full it says so at every step, until its owner removes it.
class LoadingEnterGame final : public LoadingScreen {
public:
    // Adds that many per cent to the target.
    void LoadGameProgress(float pro);

    void Update() override;

private:
    void InitializeComponent() override;
    void Show(float value);

    Control<Label> silderLabel{this, "silderLabel"};
    float curpro = 0;
    float promax = 0;
    float _time = 0;
};

}  // namespace Tolva
