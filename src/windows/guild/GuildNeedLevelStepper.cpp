/*
 * Changes the required level from taps, held arrows and typed text. Each way passes through a
 * GuildNeedLevel function, stores the result in the bound level and ends in Show, which writes it
 * back to the field. Connect sets the handlers, and the window must then call Update each frame,
 * since both the loss of focus and the repeats are found there.
 */
#include "windows/guild/GuildNeedLevelStepper.h"

#include <string>

#include "data/player/RoleData.h"
#include "engine/scene/Time.h"
#include "windows/guild/GuildInputFilter.h"

namespace Tolva {
namespace {

constexpr float HoldRepeat = 0.2f;  // Seconds between the steps of a held arrow.

}  // namespace

void GuildNeedLevelStepper::Connect(Object& owner, const Ref<Button>& lower, const Ref<Button>& higher) {
    lower->SetOnClick(owner.WhileAlive([this] { Tap(-GuildNeedLevel::Step); }));
    higher->SetOnClick(owner.WhileAlive([this] { Tap(GuildNeedLevel::Step); }));
    lower->SetOnPress(owner.WhileAlive([this](bool down) { Hold(down, -GuildNeedLevel::Step); }));
    higher->SetOnPress(owner.WhileAlive([this](bool down) { Hold(down, GuildNeedLevel::Step); }));
    input_->SetOnSubmit(owner.WhileAlive([this] { Check(); }));
}

void GuildNeedLevelStepper::Update() {
    const bool focused = input_->IsFocused();
    // Compares with the frame before, so the check runs once when focus goes and not on each frame
    // without it.
    if (focused_ && !focused) Check();
    focused_ = focused;
    if (!fields_.holding) return;
    fields_.holdTimer += Time::Delta();
    if (fields_.holdTimer < HoldRepeat) return;
    // Starts again from zero instead of subtracting HoldRepeat, so a frame of 0.5 seconds makes
    // one step, not two.
    fields_.holdTimer = 0;
    fields_.level = GuildNeedLevel::Hold(fields_.level, fields_.holdStep, Player().CurNumber);
    Show();
}

void GuildNeedLevelStepper::Check() {
    fields_.level = GuildNeedLevel::FromText(input_->GetValue(), Player().CurNumber);
    Show();
}

void GuildNeedLevelStepper::Show() {
    input_->SetValue(std::to_string(fields_.level));
}

void GuildNeedLevelStepper::Tap(int step) {
    fields_.level = GuildNeedLevel::Tap(fields_.level, step, Player().CurNumber);
    Show();
}

void GuildNeedLevelStepper::Hold(bool down, int step) {
    fields_.holdStep = down ? step : 0;
    // The first repeat comes a full HoldRepeat after the press; a shorter press makes no repeat
    // step.
    fields_.holdTimer = 0;
    // Letting go ends the repeat, so that a level typed afterwards stays as typed.
    fields_.holding = down;
}

}  // namespace Tolva
