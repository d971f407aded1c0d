// Which buttons a message box shows.
#pragma once

namespace Tolva {

enum class BoxLayout { Cancel = 1, CancelAndOk = 2, Ok = 3 };

// The text id for the label of a button that is not shown.
constexpr int NoText = -1;

}  // namespace Tolva
