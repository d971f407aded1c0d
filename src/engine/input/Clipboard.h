// The system clipboard, for pasting into text fields. Without a video device it is kept in memory.
#pragma once

#include <string>

namespace Tolva::Clipboard {

std::string GetText();
void SetText(const std::string& text);

}  // namespace Tolva::Clipboard
