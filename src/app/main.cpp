// The game: reads the options, takes the data folder, opens the window and runs frames at 60 a second.
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/MainGame.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/window/Window.h"

using namespace Tolva;

namespace {

constexpr std::string_view Title = "Tolva";

void RunFrames(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    constexpr auto Frame = std::chrono::microseconds(1'000'000 / Time::FramesPerSecond);
    auto next = Clock::now();
    // Minimising the window is going to the background.
    Window::SetOnBackground([&engine](bool inBackground) { engine.SetPaused(inBackground); });
    while (!Engine::IsQuitRequested() && Window::PumpEvents()) {
        engine.RunFrame(Renderer::DrawFrame);
        Window::Present();
        next += Frame;
        // A slow machine runs behind rather than trying to catch up.
        if (const auto now = Clock::now(); next < now) next = now;
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    options.edition = EditionOfLocale();
    if (const auto status = ParseCommandLine(argc, argv, "Tolva, a match-three puzzle game", options)) return *status;
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();

    try {
        Log::EchoToTerminal(options.verbose);
        Device::UseDesktop();
        Engine engine(options.ForEngine(std::random_device{}()));
        Window::Open(std::string(Title), options.windowSize);
        MainGame::Launch(options);
        RunFrames(engine);
        Window::Close();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "puzzle: " << failure.what() << std::endl;
        return 1;
    }
}
