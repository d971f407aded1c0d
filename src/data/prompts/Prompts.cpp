/*
 * Shows the player a tip or an error box. Logging stays outside Faults::Guard and ahead of it, so
 * the text is on record even when the window fails; the two prefixes tell both kinds apart.
 */
#include "data/prompts/Prompts.h"

#include <string>

#include "core/Super.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"

namespace Tolva::Prompts {

void Tip(int textId) {
    Log::Info(fmt::format("{}{}", TipLine, textId));
    Faults::Guard([&] { Super::ShowTips(textId); });
}

void Tip(std::string_view text) {
    Log::Info(fmt::format("{}{}", TipLine, text));
    Faults::Guard([&] { Super::ShowTips(text); });
}

void ConfigurationError(std::string_view text) {
    Log::Info(fmt::format("{}{}", BoxLine, text));
    Faults::Guard([&] { Super::OpenSuperBoxMessageWindow(text); });
}

}  // namespace Tolva::Prompts
