/*
 * Holds the window's size and derives from it the game's area, at most 3:4 wide, centred between
 * side bars.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Tolva::Screen {
namespace {

Vec2i windowSize{540, 960};

}  // namespace

int Width() {
    // A 1000x960 window gives 720, a 540x960 one its full 540.
    return std::clamp(windowSize.y * 3 / 4, 1, windowSize.x);
}
int Height() {
    return windowSize.y;
}
Vec2 Size() {
    return {Width(), Height()};
}

void SetWindowSize(Vec2i pixels) {
    // At least 1, since clamp in Width needs an upper bound no lower than its lower one.
    windowSize = glm::max(pixels, Vec2i(1));
}
Vec2i GetWindowSize() {
    return windowSize;
}
int SideBarWidth() {
    return (windowSize.x - Width()) / 2;
}

Vec2 FromWindow(Vec2 window) {
    return {window.x - SideBarWidth(), Height() - window.y};
}
Vec2 ToWindow(Vec2 screen) {
    return {screen.x + SideBarWidth(), Height() - screen.y};
}

}  // namespace Tolva::Screen
