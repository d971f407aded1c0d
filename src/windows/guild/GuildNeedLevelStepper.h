// The required level's two arrows and field, as the create form and the guild's settings both show them: a tap steps
// by GuildNeedLevel::Step, a held arrow repeats every fifth of a second, and what is typed is checked on submit and
// when the field loses the keyboard. The level and the hold stay in the window's own fields, bound here, because its
// requests and tests read them there.
#pragma once

#include "engine/Widgets.h"

namespace Tolva {

class GuildNeedLevelStepper {
public:
    struct Fields {
        int& level;
        bool& holding;
        int& holdStep;     // -Step, 0 or +Step.
        float& holdTimer;  // Seconds since the held arrow last stepped.
    };

    GuildNeedLevelStepper(Fields fields, const Ref<TextInput>& input) : fields_(fields), input_(input) {}

    // Once the controls are bound. The handlers end with `owner`, whose fields these are.
    void Connect(Object& owner, const Ref<Button>& lower, const Ref<Button>& higher);
    // Each frame: checks a field that has just lost the keyboard, and repeats a held arrow.
    void Update();
    // Reads the typed level back, kept between the lowest and the player's own level.
    void Check();
    void Show();

private:
    void Tap(int step);
    void Hold(bool down, int step);

    Fields fields_;
    const Ref<TextInput>& input_;  // The window's control, bound after this is made.
    bool focused_ = false;
};

}  // namespace Tolva
