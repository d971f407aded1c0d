// The game in a real 540 x 960 window, drawn on software GL and paced at 60 frames a second as the game paces it:
// the home screen, and a board on which two light balls are swapped.
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/window/Window.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Modes.h"
#include "tools/bench/PacedWindow.h"
#include "tools/bench/Road.h"
#include "tools/driver/Driver.h"
#include "tools/packer/levels/LevelSource.h"

namespace Tolva::BenchModes {
namespace {

constexpr double LeastFramesPerSecond = 59;  // 60, less a frame lost to the pacing's own rounding.
constexpr int BoardDrawCallBudget = 30;
constexpr double ResidentBudgetMb = 250;

// The first level's board with two light balls side by side in its middle row.
constexpr std::string_view TwoLightBalls = R"(moves 30
goals red:99
colours y g r b p
board
  g p r y r g y p p
  p g b g r y r p b
  g g r g g b r b p
  p r y y r r g b y
  y p r L L b p r y
  y r r p p y p g p
  r r p g b r r b r
  p b g g b p r y b
  r p y p y b y y g
)";
// Every letter of the board above and the word red of its goals line needs an entry, since the
// level is compiled with these ids.
constexpr std::string_view Legend = "y=10001 g=10002 r=10003 b=10004 p=10006 L=20004 red=10003";

// Does nothing without a folder. The calls stand outside the spans between Measure and Take, so
// that saving a picture is not measured.
void Shoot(const WindowOptions& options, std::string_view scene) {
    if (options.shots.empty()) return;
    std::filesystem::create_directories(options.shots);
    Renderer::SaveScreenshot(options.shots / fmt::format("{}.png", scene));
}

// Only the frame rate can fail here; the times are there to explain it. Drawing and presenting are
// parts of work, the rest of which is mainly the game's logic.
void Report(Verdict& verdict, std::string_view scene, const PacedWindow::Figures& figures) {
    verdict.Check(figures.framesPerSecond >= LeastFramesPerSecond,
                  fmt::format("{}: {:.1f} frames a second (budget 60); a frame's work: mean {:.2f} ms, p99 {:.2f} ms, "
                              "max {:.2f} ms over {} frames; {} draw calls at most",
                              scene, figures.framesPerSecond, figures.work.mean, figures.work.p99, figures.work.max,
                              figures.work.count, figures.mostDrawCalls));
    verdict.Note(
        fmt::format("{}: of that, drawing: mean {:.2f} ms, p99 {:.2f} ms; presenting: mean {:.2f} ms, p99 "
                    "{:.2f} ms",
                    scene, figures.drawing.mean, figures.drawing.p99, figures.presenting.mean, figures.presenting.p99));
}

}  // namespace

int Window(const WindowOptions& options) {
    // Before the PacedWindow opens its window, which needs the DISPLAY set here.
    EnsureDisplay();
    Verdict verdict;
    Driver driver;
    // After the driver, so that it is destroyed first and takes its hook off a driver that still
    // exists.
    PacedWindow window(driver);

    driver.Run("home 2");
    driver.Run("wait 2");
    window.Measure();
    driver.Run(fmt::format("wait {}", options.seconds));
    const PacedWindow::Figures home = window.Take();
    Shoot(options, "home");
    Report(verdict, "home screen", home);
    verdict.Note("home screen, the page of each draw call: " + Join(Renderer::DrawnPages(), ", "));

    StartNextStoryLevel(driver);
    driver.Run("wait 1");
    window.Measure();
    driver.Run(fmt::format("wait {}", options.seconds));
    const PacedWindow::Figures still = window.Take();
    Shoot(options, "board");
    Report(verdict, "board at rest", still);
    verdict.Note("board at rest, the page of each draw call: " + Join(Renderer::DrawnPages(), ", "));
    // The peak of the whole span, so a single frame above 30 fails.
    verdict.Check(still.mostDrawCalls <= BoardDrawCallBudget,
                  fmt::format("board at rest: {} draw calls (budget {})", still.mostDrawCalls, BoardDrawCallBudget));

    // In its place, a board of the same size with two light balls to swap.
    ItemLegend legend;
    ExtendLegend(legend, Legend);
    const TemporaryFolder folder;
    const std::filesystem::path board = folder.Path() / "two-light-balls.json";
    // Goes through a file because the level command reads a word ending in .json as a path and a
    // plain number as a story level.
    Files::Write(board, CompileLevel(TwoLightBalls, legend).boards.front().ToString());
    driver.Run(fmt::format("level {}", board.string()));
    driver.Run("wait 1");
    Shoot(options, "light-balls");
    verdict.Note("two light balls at rest, the page of each draw call: " + Join(Renderer::DrawnPages(), ", "));
    // Nothing was being measured, so this is the count of the last frame drawn and not a peak.
    verdict.Check(
        Renderer::DrawCalls() <= BoardDrawCallBudget,
        fmt::format("two light balls at rest: {} draw calls (budget {})", Renderer::DrawCalls(), BoardDrawCallBudget));
    window.Measure();
    // Columns and rows count from 0, so cells 3,4 and 4,4 are the two L of the fifth row. The
    // command returns once the board is calm or decided, so the figures cover the whole effect.
    driver.Run("swap 3 4 4 4");
    const PacedWindow::Figures balls = window.Take();
    Report(verdict, "two light balls", balls);
    verdict.Note(
        fmt::format("two light balls going off: {} draw calls at most, with their effects", balls.mostDrawCalls));

    // Read after the swap has settled; the game runs inside this process, so the bench's own
    // memory counts too.
    const double resident = driver.Run("stats")["rss_mb"].AsDouble();
    verdict.Check(resident < ResidentBudgetMb,
                  fmt::format("{:.1f} MB resident after the light balls (budget {} MB)", resident, ResidentBudgetMb));

    window.Minimise(true);
    driver.Run("wait 0.5");
    // A minimised window must draw nothing at all; the half second before lets frames run in that
    // state.
    verdict.Check(Renderer::DrawCalls() == 0, fmt::format("minimised: {} draw calls", Renderer::DrawCalls()));
    window.Minimise(false);
    // Counts against the run even when each speed is within its budget.
    verdict.Check(Faults::Count() == 0, fmt::format("{} faults", Faults::Count()));
    return verdict.ExitCode();
}

}  // namespace Tolva::BenchModes
