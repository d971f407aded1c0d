// What the transfer windows let through their inputs, and how their confirm buttons look when they may be pressed.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace Tolva {

class Button;
class Sprite;

namespace TransferInput {

// Without characters that an input cannot show; `dropSpaces` also removes spaces.
std::string Filter(std::string_view text, bool dropSpaces);
// A transfer password: 8 to 16 ASCII letters and digits.
bool IsGoodPassword(std::string_view text);
// Pressable with the confirm look, or greyed out and deaf.
void SetReady(const Ref<Button>& button, const Ref<Sprite>& look, bool ready);
// The confirm look or the grey one, with its labels' edges to match; whether it may be pressed stays as it is.
void SetLook(const Ref<Button>& button, const Ref<Sprite>& look, bool ready);

}  // namespace TransferInput
}  // namespace Tolva
