// A long session: story level after story level with the driver's player, logging out and back in between, and
// samples of what the process holds, so that what grows over hours shows in minutes.
#pragma once

#include <cstddef>

namespace Tolva {

class Driver;

class Soak {
public:
    struct Sample {
        int levels = 0;
        int logOuts = 0;
        double residentMb = 0;
        double heapMb = 0;
        size_t objects = 0;  // Live scene objects.
        int clips = 0;       // Sounds held in memory.
    };

    // From the title: a registered player on the home screen.
    explicit Soak(Driver& driver);

    // Plays that many more levels, the story's in turn and round again, and after every `levelsPerLogOut` of them
    // logs out to the title and back in.
    void Play(int levels, int levelsPerLogOut);
    // Of the home screen, with the board closed and the frame's leftovers collected.
    Sample Now();

private:
    void PlayOne();
    void CloseBoard();
    void LogOutAndIn();

    Driver& driver_;
    int levels_ = 0;
    int logOuts_ = 0;
    int next_ = 1;
};

}  // namespace Tolva
