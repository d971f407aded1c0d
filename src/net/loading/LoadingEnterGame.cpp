/*
 * Moves the bar towards promax by one BarStep at a time and raises Done once curpro has reached 1.
 */
#include "net/loading/LoadingEnterGame.h"

#include "engine/scene/Time.h"

namespace Tolva {
namespace {

constexpr float StepSeconds = 0.02f;

}  // namespace

TOLVA_COMPONENT(LoadingEnterGame);

void LoadingEnterGame::InitializeComponent() {
    ShowCaption();
}

void LoadingEnterGame::LoadGameProgress(float pro) {
    // After a call with 50 the target is 0.5, and the bar stops at about 0.51, the first multiple
    // of 0.03 beyond it.
    promax += pro * 0.01f;
}

void LoadingEnterGame::Update() {
    _time += Time::Delta();
    if (_time <= StepSeconds) return;
    _time = 0;
    if (curpro >= 1) {
        Show(1);
        Raise(LoadingEvent::Done);
    } else if (curpro < promax) {
        curpro += BarStep;
        Show(curpro);
    }
}

void LoadingEnterGame::Show(float value) {
    Bar->SetValue(value);
    silderLabel->SetText(fmt::format("{0}%", static_cast<int>(Bar->GetValue() * 100.0f)));
}

}  // namespace Tolva
