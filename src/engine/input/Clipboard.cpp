/*
 * SetText also fills the in-memory copy while video is up, so the last text set here remains
 * readable once video has shut down.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

namespace Tolva::Clipboard {
namespace {

std::string kept;

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string GetText() {
    if (!HasVideo()) return kept;
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL allocates the text it returns, so it is copied and then given back.
    SDL_free(text);
    return copy;
}

void SetText(const std::string& text) {
    kept = text;
    if (HasVideo()) SDL_SetClipboardText(text.c_str());
}

}  // namespace Tolva::Clipboard
