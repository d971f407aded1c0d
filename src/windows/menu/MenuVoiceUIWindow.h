// Sound and notification settings. Each change takes effect and is stored at once.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

class AudioSource;
class Slider;

enum class MenuVoiceEvent { Close = 0, Back = 1 };

class MenuVoiceUIWindow final : public UserControl {
public:
    // What a value label shows for a slider value: the percentage, truncated.
    static int Percent(float value);

    // The three switches. Night and stamina-full notices only change while notices are on at all.
    void FlipPush();
    void FlipNight();
    void FlipFull();

private:
    void InitializeComponent() override;
    void BindSlider(const Ref<Slider>& slider, const Ref<Label>& label, Ref<AudioSource> source);
    void ShowSwitches();

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Button> CloseBtn1{this, "CloseBtn1"};
    Control<Slider> BackgroundSlider{this, "BackgroundSlider"};
    Control<Slider> SeSlider{this, "SeSlider"};
    Control<Slider> CharacterVoiceSlider{this, "CharacterVoiceSlider"};
    Control<Label> BackgroundValueLabel{this, "BackgroundValueLabel"};
    Control<Label> SeValueLabel{this, "SeValueLabel"};
    Control<Label> CharacterVoiceValueLabel{this, "CharacterVoiceValueLabel"};
    Control<Button> PushBoolBtn{this, "PushBoolBtn"};
    Control<Button> NeightPushBool{this, "NeightPushBool"};
    Control<Button> FullPushBool{this, "FullPushBool"};
    Control<Node> PushBoolSelect{this, "PushBoolBtn/Select"};
    Control<Node> PushBoolUnSelect{this, "PushBoolBtn/UnSelect"};
    Control<Node> NeightPushBoolSelect{this, "NeightPushBool/Select"};
    Control<Node> NeightPushUnSelect{this, "NeightPushBool/UnSelect"};
    Control<Node> FullPushSelect{this, "FullPushBool/Select"};
    Control<Node> FullPushUnSelect{this, "FullPushBool/UnSelect"};
};

}  // namespace Tolva
