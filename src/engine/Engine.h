// One running game: opens the services, runs frames in a fixed order, and takes everything down again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/base/Math.h"

namespace Tolva {

struct EngineSettings {
    std::filesystem::path package;  // One edition's folder.
    std::filesystem::path dataFolder;
    Vec2i windowSize{540, 960};
    uint64_t seed = 0;
    // Opens the sound device; without one, or with this off, the game runs silently.
    bool sound = true;
};

// At most one exists at a time. Throws when the data folder cannot be used.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One step of 1/60 s. `draw` runs at the frame's place for drawing.
    void RunFrame(const std::function<void()>& draw = {});

    // Going to the background and coming back.
    void SetPaused(bool paused);

    static void RequestQuit();
    static bool IsQuitRequested();
};

}  // namespace Tolva
