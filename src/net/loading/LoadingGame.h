// The first screen: loads the two built-in bundles and reads the start-up tables.
#pragma once

#include "net/loading/LoadingScreen.h"

namespace Tolva {

class LoadingGame final : public LoadingScreen {
public:
    void Start() override;

private:
    void InitializeComponent() override;
    void LoadBundle(std::string_view name, float share);
    Routine SliderProgress();
    // Shows the configuration-error box and gives false when the game cannot go on.
    bool ReadDownLoad();

    float CurValue = 0;  // The share of the bar that the finished loads have earned.
};

}  // namespace Tolva
