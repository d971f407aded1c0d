/*
 * Makes each frame that a driver runs also a frame on the screen: drawn, presented and held to an
 * even pace. The constructor opens the window and hangs AfterFrame on the driver's onFrame, and
 * the destructor undoes both, so the driver has to outlive the object. Between Measure and Take,
 * AfterFrame adds one sample a frame to each list, which Take turns into figures.
 */
#include "tools/bench/PacedWindow.h"

#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "engine/base/Faults.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/window/Window.h"
#include "tools/driver/Driver.h"

namespace Tolva {
namespace {

// Whole microseconds: at 60 frames a second, 16,666 rather than 16,666.67.
constexpr auto FrameSpan = std::chrono::microseconds(1'000'000 / Time::FramesPerSecond);

}  // namespace

PacedWindow::PacedWindow(Driver& driver) : driver_(driver) {
    Window::Open("Tolva", driver.Options().game.windowSize);
    driver_.onFrame = [this] { AfterFrame(); };
    frameStart_ = next_ = Clock::now();
}

PacedWindow::~PacedWindow() {
    driver_.onFrame = nullptr;
    Window::Close();
}

void PacedWindow::AfterFrame() {
    const auto ms = [](Clock::duration span) { return std::chrono::duration<float, std::milli>(span).count(); };
    Window::PumpEvents();
    const Clock::time_point drawn = Clock::now();
    Renderer::DrawFrame();
    // Software GL draws when it is told to finish; without this the drawing would be counted as presenting.
    Renderer::Finish();
    const Clock::time_point presented = Clock::now();
    Window::Present();
    const Clock::time_point now = Clock::now();
    if (measuring_) {
        work_.push_back(ms(now - frameStart_));
        drawing_.push_back(ms(presented - drawn));
        presenting_.push_back(ms(now - presented));
        mostDrawCalls_ = std::max(mostDrawCalls_, Renderer::DrawCalls());
    }
    // Counted from the due time and not from now, so late wake-ups do not add up: after a frame
    // due at 100 ms the next is due at 116.7 ms, whenever this one ended before that.
    next_ += FrameSpan;
    // A slow frame puts the rest behind rather than hurrying them.
    if (next_ < now) next_ = now;
    std::this_thread::sleep_until(next_);
    // Taken after the sleep, so work_ holds the driver's logic but no waiting.
    frameStart_ = Clock::now();
}

void PacedWindow::Measure() {
    work_.clear();
    drawing_.clear();
    presenting_.clear();
    mostDrawCalls_ = 0;
    measuring_ = true;
    measureStart_ = Clock::now();
}

PacedWindow::Figures PacedWindow::Take() {
    measuring_ = false;
    const double seconds = std::chrono::duration<double>(Clock::now() - measureStart_).count();
    return {.framesPerSecond = seconds > 0 ? static_cast<double>(work_.size()) / seconds : 0,
            .work = SpreadOf(work_),
            .drawing = SpreadOf(drawing_),
            .presenting = SpreadOf(presenting_),
            .mostDrawCalls = mostDrawCalls_,
            .lastDrawCalls = Renderer::DrawCalls()};
}

void PacedWindow::Minimise(bool minimised) {
    const std::string command =
        fmt::format("xdotool search --name '^Tolva$' {} >/dev/null 2>&1", minimised ? "windowunmap" : "windowmap");
    // Without a working xdotool the window is asked directly.
    if (std::system(command.c_str()) != 0) Window::SetMinimised(minimised);
    driver_.RunUntil([minimised] { return Window::IsMinimised() == minimised; }, 2);
}

}  // namespace Tolva
