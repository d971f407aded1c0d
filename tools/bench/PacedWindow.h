// Puts the driver's game in a real window: after each frame it draws, presents and sleeps to the next 1/60 s, as the
// game's own loop does, and measures the frames while asked to.
#pragma once

#include <chrono>

#include "tools/bench/Figures.h"

namespace Tolva {

class Driver;

class PacedWindow {
public:
    struct Figures {
        double framesPerSecond = 0;
        Spread work;  // Of each frame: logic, drawing and presenting, without the sleep.
        Spread drawing, presenting;
        int mostDrawCalls = 0;
        int lastDrawCalls = 0;
    };

    explicit PacedWindow(Driver& driver);
    ~PacedWindow();
    PacedWindow(const PacedWindow&) = delete;
    PacedWindow& operator=(const PacedWindow&) = delete;

    // Starts measuring; Take gives the figures since then and stops.
    void Measure();
    Figures Take();
    // Unmaps or maps the window through the display, as a desktop does when the player minimises it.
    void Minimise(bool minimised);

private:
    using Clock = std::chrono::steady_clock;
    void AfterFrame();

    Driver& driver_;
    Clock::time_point frameStart_, next_, measureStart_;
    bool measuring_ = false;
    std::vector<float> work_, drawing_, presenting_;
    int mostDrawCalls_ = 0;
};

}  // namespace Tolva
