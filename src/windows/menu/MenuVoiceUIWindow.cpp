/*
 * Ties three sliders to the volumes of three audio sources, and three buttons to the notification
 * flags in Global. Set-up shows the current values; from then on a change writes the shared state,
 * calls SetGameSettingData and refreshes the label or the marks. The night and full flags hang on
 * PushBool: they can be flipped only while it is on, and each flip of it clears them both.
 */
#include "windows/menu/MenuVoiceUIWindow.h"

#include "core/audio/Music.h"
#include "data/settings/GameSettingData.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/ProgressBar.h"

namespace Tolva {
namespace {

constexpr float PercentScale = 100.0f;

// Exactly one of the two marks is active after this.
void ShowSwitch(bool on, const Ref<Node>& onMark, const Ref<Node>& offMark) {
    onMark->SetActive(on);
    offMark->SetActive(!on);
}

}  // namespace

TOLVA_COMPONENT(MenuVoiceUIWindow);

int MenuVoiceUIWindow::Percent(float value) {
    // Multiplied in float, as the label always has been: 0.505 shows 50.
    return static_cast<int>(value * PercentScale);
}

void MenuVoiceUIWindow::InitializeComponent() {
    RaiseOnClick(CloseBtn, MenuVoiceEvent::Close);
    RaiseOnClick(CloseBtn1, MenuVoiceEvent::Back);
    BindSlider(BackgroundSlider, BackgroundValueLabel, Global::BgmAudioSource);
    BindSlider(SeSlider, SeValueLabel, Global::SeAudioSource);
    BindSlider(CharacterVoiceSlider, CharacterVoiceValueLabel, Global::Live2DAudioSource);
    PushBoolBtn->SetOnClick(WhileAlive([this] { FlipPush(); }));
    NeightPushBool->SetOnClick(WhileAlive([this] { FlipNight(); }));
    FullPushBool->SetOnClick(WhileAlive([this] { FlipFull(); }));
    ShowSwitches();
}

void MenuVoiceUIWindow::BindSlider(const Ref<Slider>& slider, const Ref<Label>& label, Ref<AudioSource> source) {
    // The starting value is set before the handler is attached, so showing it stores nothing.
    // Without a source the slider starts at 0.
    slider->SetValueSilently(source ? source->GetVolume() : 0);
    label->SetText(std::to_string(Percent(slider->GetValue())));
    // A drag and a click both come through as a change of value.
    slider->SetOnChange(WhileAlive([slider, label, source] {
        label->SetText(std::to_string(Percent(slider->GetValue())));
        // Without a source the label still follows the slider, but there is no volume to set and
        // nothing is stored.
        if (!source) return;
        source->SetVolume(slider->GetValue());
        Global::SetGameSettingData();
    }));
}

void MenuVoiceUIWindow::FlipPush() {
    Global::PushBool = !Global::PushBool;
    // Turning notices back on leaves the other two off until they are chosen again.
    Global::NeightPushBool = false;
    Global::FullPushBool = false;
    // Stored after all three flags are set, so that night or full is not saved as on while
    // PushBool is off.
    Global::SetGameSettingData();
    ShowSwitches();
}

void MenuVoiceUIWindow::FlipNight() {
    // While PushBool is off a click changes neither the flag nor the marks, and stores nothing.
    if (!Global::PushBool) return;
    Global::NeightPushBool = !Global::NeightPushBool;
    Global::SetGameSettingData();
    ShowSwitches();
}

void MenuVoiceUIWindow::FlipFull() {
    // The same condition as for the night flag; the two do not affect each other.
    if (!Global::PushBool) return;
    Global::FullPushBool = !Global::FullPushBool;
    Global::SetGameSettingData();
    ShowSwitches();
}

// All three pairs are redrawn after any flip, because FlipPush can change three flags at once.
void MenuVoiceUIWindow::ShowSwitches() {
    ShowSwitch(Global::PushBool, PushBoolSelect, PushBoolUnSelect);
    ShowSwitch(Global::NeightPushBool, NeightPushBoolSelect, NeightPushUnSelect);
    ShowSwitch(Global::FullPushBool, FullPushSelect, FullPushUnSelect);
}

}  // namespace Tolva
